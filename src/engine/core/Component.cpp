#include "engine/core/Component.h"

#include "engine/async/Scheduler.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"

namespace eng {

void Component::SetEnabled(bool enabled) {
    Application::Current().registry().SetEnabled(*this, enabled);
}

bool Component::isActiveAndEnabled() const {
    return registered_;
}

void Component::StartTask(Task task) {
    if (IsDestroying() || !IsAlive()) return;
    ++ownedTasks_;
    Application::Current().scheduler().Run(std::move(task), this);
}

void Component::StopAllTasks() {
    if (ownedTasks_ == 0) return;
    Application::Current().scheduler().CancelOwnedBy(this);
    ownedTasks_ = 0;
}

}  // namespace eng
