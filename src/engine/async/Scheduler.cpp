#include "engine/async/Scheduler.h"

#include <algorithm>

namespace eng {

Scheduler::~Scheduler() {
    CancelAll();
}

void Scheduler::Run(Task task, const Object* owner) {
    if (!task.valid() || task.done()) return;
    auto root = std::make_shared<TaskRoot>();
    root->owner = owner;
    auto handle = task.handle();
    handle.promise().root = root;
    running_.push_back({std::move(task), root});
    handle.resume();
}

void Scheduler::CancelOwnedBy(const Object* owner) {
    for (auto& r : running_)
        if (r.root->owner == owner && r.root->alive) {
            r.root->alive = false;
            r.task = Task();
        }
}

void Scheduler::CancelAll() {
    for (auto& r : running_) r.root->alive = false;
    running_.clear();
    nextFrame_.clear();
    thisFrame_.clear();
    endOfFrame_.clear();
    endOfFrameNow_.clear();
    conditions_.clear();
    scaled_ = {};
    unscaled_ = {};
}

size_t Scheduler::RunningCount() const {
    return static_cast<size_t>(
        std::ranges::count_if(running_, [](const Running& r) { return r.root->alive && !r.root->finished; }));
}

void Scheduler::Resume(const Waiting& w) {
    if (w.root->alive) w.handle.resume();
}

void Scheduler::TakeDue(TimedQueue& queue, float now) {
    while (!queue.empty() && queue.top().time <= now) {
        due_.push_back(queue.top().waiting);
        queue.pop();
    }
}

void Scheduler::ResumeDue(float scaledTime, float unscaledTime) {
    // Only what was waiting when the phase began resumes now; new waits start next frame.
    thisFrame_.swap(nextFrame_);
    due_.clear();
    TakeDue(scaled_, scaledTime);
    TakeDue(unscaled_, unscaledTime);
    size_t conditionCount = conditions_.size();

    for (auto& w : thisFrame_) Resume(w);
    thisFrame_.clear();
    for (size_t i = 0; i < due_.size(); ++i) Resume(due_[i]);
    due_.clear();

    for (size_t i = 0; i < conditionCount; ++i) {
        auto& c = conditions_[i];
        if (!c.waiting.root->alive) {
            c.waiting.handle = nullptr;
            continue;
        }
        if (!c.predicate()) continue;
        Waiting w = c.waiting;
        conditions_[i].waiting.handle = nullptr;
        Resume(w);
    }
    std::erase_if(conditions_, [](const Conditional& c) { return !c.waiting.handle; });
}

void Scheduler::ResumeEndOfFrame() {
    endOfFrameNow_.swap(endOfFrame_);
    for (auto& w : endOfFrameNow_) Resume(w);
    endOfFrameNow_.clear();
}

void Scheduler::Sweep() {
    std::erase_if(running_, [](const Running& r) { return !r.root->alive || r.root->finished; });
}

void Scheduler::AfterFrames(std::coroutine_handle<> h, const std::shared_ptr<TaskRoot>& root) {
    nextFrame_.push_back({h, root});
}

void Scheduler::AtScaledTime(float time, std::coroutine_handle<> h, const std::shared_ptr<TaskRoot>& root) {
    scaled_.push({time, ++order_, {h, root}});
}

void Scheduler::AtUnscaledTime(float time, std::coroutine_handle<> h, const std::shared_ptr<TaskRoot>& root) {
    unscaled_.push({time, ++order_, {h, root}});
}

void Scheduler::AtEndOfFrame(std::coroutine_handle<> h, const std::shared_ptr<TaskRoot>& root) {
    endOfFrame_.push_back({h, root});
}

void Scheduler::When(std::function<bool()> predicate, std::coroutine_handle<> h,
                     const std::shared_ptr<TaskRoot>& root) {
    conditions_.push_back({std::move(predicate), {h, root}});
}

}  // namespace eng
