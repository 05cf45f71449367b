#include "game/TolvaneEngine/Scripts/LevelGeneration/Portal.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/TolvaneEngine/Scripts/Actors/TolvaneMover.h"
#include "game/TolvaneEngine/Scripts/LevelGeneration/LevelGenerator.h"

namespace TolvaneEngine {

void Portal::OnTriggerEnter(eng::Collider& other) {
    auto* mover = other.gameObject().GetComponent<TolvaneMover>();
    if (!mover || !_levelGenerator) return;
    if (_shouldTeleport) {
        // The body too, or the next physics step would put the player back.
        mover->transform().SetPosition(eng::Vector3(0));
        if (auto* body = mover->gameObject().GetComponent<eng::Rigidbody>()) {
            body->SetPosition(eng::Vector3(0));
            body->SetVelocity(eng::Vector3(0));
        }
    }
    auto generator = _levelGenerator;  // this portal goes with the level
    generator->DestroyLevel();
}

}  // namespace TolvaneEngine
