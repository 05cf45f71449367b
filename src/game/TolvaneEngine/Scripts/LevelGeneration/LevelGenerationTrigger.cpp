/*
 * Starts a level when a mover enters the zone, and holds back while one already stood in it at
 * enabling. Generate deactivates this object on success, and the generator's DestroyLevel
 * activates it again, which is when the check in OnEnable matters.
 */
#include "game/TolvaneEngine/Scripts/LevelGeneration/LevelGenerationTrigger.h"

#include "engine/core/Application.h"
#include "engine/physics/Collider.h"
#include "game/TolvaneEngine/Scripts/Actors/TolvaneMover.h"

namespace TolvaneEngine {

namespace {

// Boxes that merely touch count as overlapping.
bool Overlap(const eng::Bounds& a, const eng::Bounds& b) {
    for (int i = 0; i < 3; ++i)
        if (a.min()[i] > b.max()[i] || b.min()[i] > a.max()[i]) return false;
    return true;
}

}  // namespace

void LevelGenerationTrigger::OnEnable() {
    _waitForExit = false;
    auto* zone = gameObject().GetComponent<eng::Collider>();
    if (!zone) return;
    for (auto* mover : eng::FindObjectsOfType<TolvaneMover>())
        if (auto* body = mover->gameObject().GetComponent<eng::Collider>())
            if (Overlap(zone->bounds(), body->bounds())) _waitForExit = true;
}

void LevelGenerationTrigger::OnTriggerEnter(eng::Collider& other) {
    if (!other.gameObject().GetComponent<TolvaneMover>() || _waitForExit || !_levelGenerator) return;
    const eng::Vector3 start =
        _levelStartingPoint ? _levelStartingPoint->transform().position() : transform().position();
    // The result is not used: after a refusal this object stays active, so the next entry tries
    // again.
    _levelGenerator->Generate(_level, _difficulty, _tileLength, start, _backPortalSpawnPoint, gameObject());
}

void LevelGenerationTrigger::OnTriggerExit(eng::Collider& other) {
    if (other.gameObject().GetComponent<TolvaneMover>()) _waitForExit = false;
}

}  // namespace TolvaneEngine
