#include "game/TolvaneEngine/Scripts/Actors/InputChannel.h"

#include "game/core/SFXManager.h"

namespace TolvaneEngine {

void InputChannel::OnPrepareDash() {
    if (!DashReady) return;
    IsDashing = true;
    PrepareDash.Invoke();
}

void InputChannel::OnDash() {
    if (!IsDashing) return;
    SFXManager::PlayIfAny("Dash");
    Dash.Invoke();
    IsDashing = false;
}

}  // namespace TolvaneEngine
