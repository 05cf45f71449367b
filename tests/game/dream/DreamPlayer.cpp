/*
 * Plays by holding the stick and pressing buttons, with the world polled inside the driver's
 * StepUntil and the outcome returned as a bool. A walk puts the pointer down once, aims it again
 * on every step from where the player stands now, and lifts it before returning, so the next
 * action starts with a free stick. Most calls rely on an earlier one: cards can be picked only
 * after a pickup has opened, and a gate taken only after the map is cleared.
 */
#include "DreamPlayer.h"

#include <cmath>

#include "Stick.h"
#include "engine/core/Time.h"
#include "game/combat/EnemyAgent.h"
#include "game/combat/HealthSystem.h"
#include "game/combat/Spawner.h"
#include "game/dream/LevelManager.h"
#include "game/dream/RewardManager.h"

namespace {

constexpr float kStrikeDistance = 1.5f;

float Flat(eng::Vector3 a, eng::Vector3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// Distance is measured on the ground plane, so height plays no part. Empty entries, objects
// without an EnemyAgent and the dead are passed over; null means nobody is left to fight.
EnemyAgent* NearestEnemy(eng::Vector3 from) {
    if (!Spawner::instance) return nullptr;
    EnemyAgent* nearest = nullptr;
    float best = 1e9f;
    for (const auto& spawned : Spawner::instance->EnemySpawned) {
        auto* enemy = spawned ? spawned->GetComponent<EnemyAgent>() : nullptr;
        if (!enemy || enemy->IsDead()) continue;
        const float d = Flat(enemy->transform().position(), from);
        if (d < best) best = d, nearest = enemy;
    }
    return nearest;
}

}  // namespace

eng::Vector3 DreamPlayer::Here() const {
    return Player()->transform().position();
}

bool DreamPlayer::PlayerAlive() const {
    eng::GameObject* player = Player();
    return player && player->GetComponent<HealthSystem>()->alive;
}

bool DreamPlayer::WalkTo(eng::Vector3 point, float near, float maxSeconds) {
    driver.PointerDown(Stick::kCentre);
    const bool arrived = driver.StepUntil(
        [&] {
            // The tagged player can be absent for a step, and Here() dereferences it without a
            // check.
            if (!Player()) return false;
            const eng::Vector3 to = point - Here();
            if (std::hypot(to.x, to.z) <= near) return true;
            driver.PointerDrag(Stick::kCentre + Stick::kPush * Stick::For(to));
            return false;
        },
        maxSeconds);
    driver.PointerUp(Stick::kCentre);
    driver.Step(2);
    return arrived;
}

bool DreamPlayer::FightWave(float maxSeconds) {
    bool pressed = false;
    const bool done = driver.StepUntil(
        [&] {
            // A fallen player ends the fight with true, so callers must ask PlayerAlive()
            // afterwards. The test also has to come before Here().
            if (!PlayerAlive()) return true;
            auto* level = Nimbrel::LevelManager::Instance.get();
            EnemyAgent* enemy = NearestEnemy(Here());
            // No live enemy is not yet the end, since there is also a gap between two waves. The
            // fight is over only when the map is cleared or the game is over, and no summoning is
            // running.
            if (!enemy) return level && (level->IsMapCleared() || level->isGameOver) && !level->isSummoning;
            const eng::Vector3 to = enemy->transform().position() - Here();
            Stick::Approach(driver, to, kStrikeDistance, pressed);
            return false;
        },
        maxSeconds);
    if (pressed) driver.PointerUp(Stick::kCentre);
    driver.Step(2);
    return done;
}

bool DreamPlayer::ReadDialog(std::string_view box) {
    const std::string path = "Canvas/" + std::string(box);
    if (!driver.StepUntil([&] { return driver.Find(path) && driver.Find(path)->activeInHierarchy(); }, 10))
        return false;
    // Ten taps bound the loop, so a box that does not close makes the call return false instead of
    // hanging.
    for (int taps = 0; taps < 10 && driver.Find(path)->activeSelf(); ++taps) {
        if (!driver.PressButton(path + "/BtnNext")) return false;
        driver.Step();
    }
    driver.Advance(0.3f);  // the input lock lasts 200 ms past the last line
    return !driver.Find(path)->activeSelf();
}

bool DreamPlayer::OpenPickupAt(eng::Vector3 point) {
    if (!WalkTo(point, 0.4f)) return false;
    return driver.StepUntil([] { return Nimbrel::RewardManager::instance->IsOpen(); }, 3);
}

bool DreamPlayer::PickFirstCard() {
    driver.Advance(1);  // every card has arrived
    if (!driver.PressButton("Canvas/Cards/Card 1")) return false;
    driver.Step();
    if (!driver.PressButton("Canvas/Cards/BtnChoose")) return false;
    driver.Step(2);
    return !Nimbrel::RewardManager::instance->IsOpen();
}

bool DreamPlayer::TakeGate() {
    auto* level = Nimbrel::LevelManager::Instance.get();
    if (!level || !level->currentMaps) return false;
    // Remembered before walking: a change of the map count is the sign that the gate was passed,
    // so no arrival distance is needed.
    const int map = level->currentMapCount;
    eng::Transform* gates = level->currentMaps->transform().Find("Gates");
    if (!gates || gates->childCount() == 0) return false;
    // Raised gates stand at height 0; the rise takes 2 s.
    driver.Advance(2.5f);
    const eng::Vector3 gate = gates->GetChild(0).position();
    driver.PointerDown(Stick::kCentre);
    const bool through = driver.StepUntil(
        [&] {
            if (Nimbrel::LevelManager::Instance->currentMapCount != map) return true;
            driver.PointerDrag(Stick::kCentre + Stick::kPush * Stick::For(gate - Here()));
            return false;
        },
        20);
    driver.PointerUp(Stick::kCentre);
    driver.Step(2);
    return through;
}
