#include "engine/async/Awaiters.h"

#include "engine/async/Scheduler.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"

namespace eng {

Scheduler& CurrentScheduler() {
    return Application::Current().scheduler();
}

void NextFrame::await_suspend(Task::Handle h) const {
    CurrentScheduler().AfterFrames(h, h.promise().root);
}

void Delay::await_suspend(Task::Handle h) const {
    CurrentScheduler().AtUnscaledTime(Time::unscaledTime + milliseconds / 1000.0f, h, h.promise().root);
}

void WaitForSeconds::await_suspend(Task::Handle h) const {
    CurrentScheduler().AtScaledTime(Time::time + seconds, h, h.promise().root);
}

void WaitForSecondsRealtime::await_suspend(Task::Handle h) const {
    CurrentScheduler().AtUnscaledTime(Time::unscaledTime + seconds, h, h.promise().root);
}

void EndOfFrame::await_suspend(Task::Handle h) const {
    CurrentScheduler().AtEndOfFrame(h, h.promise().root);
}

void WaitUntil::await_suspend(Task::Handle h) {
    CurrentScheduler().When(std::move(predicate), h, h.promise().root);
}

void Tasks::Run(Task task) {
    CurrentScheduler().Run(std::move(task), nullptr);
}

}  // namespace eng
