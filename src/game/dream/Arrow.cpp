/*
 * Turns the arrow toward the level's "Hint" on the ground plane and keeps it half a unit above the
 * current player, frame by frame. The nearness test waits until LevelManager has spawned a reward.
 * LevelManager clears exitGate on a map change, so the next Update looks up the new target.
 */
#include "game/dream/Arrow.h"

#include "engine/async/Awaiters.h"
#include "engine/core/GameObject.h"
#include "game/dream/LevelManager.h"

namespace {

constexpr int kFindPlayerMilliseconds = 500;
constexpr float kAbovePlayer = 0.5f;

}  // namespace

void Arrow::OnEnable() {
    FindPlayer();
    isActive = true;
}

void Arrow::Start() {
    StartTask(FindPlayerLater());
}

eng::Task Arrow::FindPlayerLater() {
    co_await eng::Delay(kFindPlayerMilliseconds);
    FindPlayer();
}

void Arrow::FindPlayer() {
    player = eng::GameObject::FindWithTag("Player");
}

// Toggles the first child, not this object, so Update keeps running while the arrow is hidden.
void Arrow::ShowModel(bool shown) {
    if (transform().childCount() > 0) transform().GetChild(0).gameObject().SetActive(shown);
}

void Arrow::Activate() {
    ShowModel(true);
}

void Arrow::Deactivate() {
    ShowModel(false);
}

void Arrow::Update() {
    if (!exitGate) exitGate = eng::GameObject::FindWithTag("Hint");
    if (!exitGate) return;  // nothing to point at this frame
    const eng::Vector3 target = exitGate->transform().position();
    const eng::Vector3 here = transform().position();
    const eng::Vector3 flat{target.x - here.x, 0, target.z - here.z};
    if (flat.x != 0 || flat.z != 0) transform().SetRotation(eng::LookRotation(flat));
    Nimbrel::LevelManager* level = Nimbrel::LevelManager::Instance.get();
    if (level && level->currentPlayer)
        transform().SetPosition(level->currentPlayer->transform().position() +
                                eng::Vector3(0, kAbovePlayer, 0));
    if (!player || !level || !level->isRewardSpawn) return;
    const eng::Vector3 at = player->transform().position();
    const float d = eng::Distance(at, {target.x, at.y, target.z});
    // With isActive false, Update no longer shows the model; LevelManager can still show it
    // through Activate.
    if (d < radius) {
        Deactivate();
        isActive = false;
    } else if (isActive) {
        Activate();
    }
}
