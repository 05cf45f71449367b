#pragma once
#include <coroutine>
#include <functional>
#include <memory>
#include <queue>
#include <vector>

#include "engine/async/Task.h"

namespace eng {

// Runs started tasks and resumes them when what they wait for has come. Owned by the
// application; every resumption happens in one of its phases of the frame loop.
class Scheduler {
public:
    ~Scheduler();

    void Run(Task task, const Object* owner);
    void CancelOwnedBy(const Object* owner);
    void CancelAll();
    size_t RunningCount() const;

    // Phases, called by the application's frame loop.
    void ResumeDue(float scaledTime, float unscaledTime);
    void ResumeEndOfFrame();
    void Sweep();

    // Waits, registered by the awaiters.
    void AfterFrames(std::coroutine_handle<> h, const std::shared_ptr<TaskRoot>& root);
    void AtScaledTime(float time, std::coroutine_handle<> h, const std::shared_ptr<TaskRoot>& root);
    void AtUnscaledTime(float time, std::coroutine_handle<> h, const std::shared_ptr<TaskRoot>& root);
    void AtEndOfFrame(std::coroutine_handle<> h, const std::shared_ptr<TaskRoot>& root);
    void When(std::function<bool()> predicate, std::coroutine_handle<> h,
              const std::shared_ptr<TaskRoot>& root);

private:
    struct Waiting {
        std::coroutine_handle<> handle;
        std::shared_ptr<TaskRoot> root;
    };
    struct Timed {
        float time;
        long order;
        Waiting waiting;
        bool operator>(const Timed& other) const {
            return time != other.time ? time > other.time : order > other.order;
        }
    };
    struct Conditional {
        std::function<bool()> predicate;
        Waiting waiting;
    };
    struct Running {
        Task task;
        std::shared_ptr<TaskRoot> root;
    };
    using TimedQueue = std::priority_queue<Timed, std::vector<Timed>, std::greater<>>;

    static void Resume(const Waiting& w);
    void TakeDue(TimedQueue& queue, float now);

    std::vector<Running> running_;
    std::vector<Waiting> nextFrame_, thisFrame_, endOfFrame_, endOfFrameNow_, due_;
    std::vector<Conditional> conditions_;
    TimedQueue scaled_, unscaled_;
    long order_ = 0;
};

}  // namespace eng
