/*
 * Polls the player's distance from this object and passes each change of the answer through
 * ToogleVisibility, the one place here that fires the event; Start checks at once, then CheckEvery
 * repeats.
 */
#include "game/home/RealHome.h"

#include "engine/async/Awaiters.h"
#include "engine/core/Log.h"
#include "game/home/BaseCampManager.h"

namespace Nimbrel {

void RealHome::Awake() {
    instance = this;
}

void RealHome::Start() {
    player = eng::GameObject::FindWithTag("Player");
    if (isvisibleIncam) ToogleVisibility(false);
    if (!player || !BaseCampManager::Instance) {
        eng::Log::Warning(std::string("RealHome: no ") + (player ? "base camp" : "player") +
                          " in the scene; the way home stays unknown");
        return;
    }
    CheckDistance();
    StartTask(CheckEvery());
}

eng::Task RealHome::CheckEvery() {
    while (true) {
        co_await eng::WaitForSeconds(kCheckSeconds);
        CheckDistance();
    }
}

void RealHome::CheckDistance() {
    // If either goes away later, the last answer stands.
    if (!player || !BaseCampManager::Instance) return;
    const float radius = BaseCampManager::Instance->GetMaxRadiusPlayer() + kMargin;
    ToogleVisibility(eng::Distance(player->transform().position(), transform().position()) < radius);
}

void RealHome::ToogleVisibility(bool active) {
    if (isvisibleIncam == active) return;
    // Stored before the event goes out, so a listener that asks GetIsVisibleInCam gets the new
    // answer.
    isvisibleIncam = active;
    OnToogleVisibility.Invoke(active);
}

}  // namespace Nimbrel
