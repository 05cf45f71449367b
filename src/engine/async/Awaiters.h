#pragma once
#include <functional>

#include "engine/async/Task.h"

namespace eng {

class Scheduler;
Scheduler& CurrentScheduler();

// co_await eng::NextFrame(): resumes on the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const;
    void await_resume() const noexcept {}
};

// co_await eng::Delay(ms): real-time milliseconds, unaffected by the time scale.
struct Delay {
    explicit Delay(int milliseconds) : milliseconds(milliseconds) {}
    int milliseconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const;
    void await_resume() const noexcept {}
};

// co_await eng::WaitForSeconds(s): scaled seconds; stands still while the time scale is 0.
struct WaitForSeconds {
    explicit WaitForSeconds(float seconds) : seconds(seconds) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const;
    void await_resume() const noexcept {}
};

// co_await eng::WaitForSecondsRealtime(s): unscaled seconds.
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(float seconds) : seconds(seconds) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const;
    void await_resume() const noexcept {}
};

// co_await eng::EndOfFrame(): resumes after this frame's late update.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const;
    void await_resume() const noexcept {}
};

// co_await eng::WaitUntil(pred): resumes on the first frame the predicate holds.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> predicate) : predicate(std::move(predicate)) {}
    std::function<bool()> predicate;
    bool await_ready() const { return predicate(); }
    void await_suspend(Task::Handle h);
    void await_resume() const noexcept {}
};

// Starts a task that belongs to no component; it must check its own handles.
struct Tasks {
    static void Run(Task task);
};

}  // namespace eng
