#include "game/TolvaneEngine/Scripts/Interactables/LidOpener.h"

#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "game/TolvaneEngine/Scripts/Actors/TolvaneMover.h"

namespace TolvaneEngine {

void LidOpener::OnTriggerEnter(eng::Collider& other) {
    if (_lidTransform && other.gameObject().GetComponent<TolvaneMover>())
        eng::Tween::LocalRotate(_lidTransform->transform(), eng::Vector3(90, 0, 0), kSeconds);
}

void LidOpener::OnTriggerExit(eng::Collider& other) {
    if (_lidTransform && other.gameObject().GetComponent<TolvaneMover>())
        eng::Tween::LocalRotate(_lidTransform->transform(), eng::Vector3(0, 0, 0), kSeconds);
}

}  // namespace TolvaneEngine
