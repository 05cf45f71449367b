#include "game/home/InteractionZone.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Nimbrel {

void InteractionZone::OnEnable() {
    timeElapsed = 0;
    isPlayerInside = false;
    actionDone = false;
    inside.clear();
    otherObject = nullptr;
}

void InteractionZone::OnTriggerEnter(eng::Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    if (std::ranges::find(inside, eng::Ref<eng::Collider>(other)) != inside.end()) return;
    inside.emplace_back(other);
    if (isPlayerInside) return;
    otherObject = other.gameObject();
    isPlayerInside = true;
    eng::Log::Info("Player entered the sensor area");
}

void InteractionZone::OnTriggerExit(eng::Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    std::erase(inside, eng::Ref<eng::Collider>(other));
    if (inside.empty()) Leave();
}

void InteractionZone::Leave() {
    if (!isPlayerInside) return;
    otherObject = nullptr;
    isPlayerInside = false;
    eng::Log::Info("Player exited the sensor area");
}

void InteractionZone::Update() {
    // A collider destroyed or switched off inside says no goodbye.
    std::erase_if(inside, [](const eng::Ref<eng::Collider>& c) { return !c || !c->isActiveAndEnabled(); });
    if (inside.empty()) Leave();

    if (isPlayerInside) {
        if (actionDone) return;
        if (timeElapsed >= timeToWait)
            DoAction();
        else
            WaitAction();
        return;
    }
    if (actionDone) DoReset();
    timeElapsed = 0;
}

void InteractionZone::WaitAction() {
    timeElapsed += eng::Time::deltaTime;
}

void InteractionZone::DoAction() {
    action.Invoke();
    eng::Log::Info("Player waited for " + eng::Format(timeToWait, "0.###") + " seconds");
    actionDone = true;
    timeElapsed = 0;
}

void InteractionZone::DoReset() {
    reset.Invoke();
    eng::Log::Info("Player cancel the action");
    actionDone = false;
}

}  // namespace Nimbrel
