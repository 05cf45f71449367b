#include "game/TolvaneEngine/Scripts/Interactables/InteractablePopup.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/TolvaneEngine/Scripts/Actors/TolvaneMover.h"
#include "game/TolvaneEngine/Scripts/Helpers/TweenHelper.h"

namespace TolvaneEngine {

void InteractablePopup::Awake() {
    if (!_lookAtConstraint) return;
    if (eng::Camera* camera = eng::Camera::main()) _lookAtConstraint->AddSource({camera->gameObject(), 1});
}

void InteractablePopup::OnTriggerEnter(eng::Collider& other) {
    if (!other.gameObject().GetComponent<TolvaneMover>()) return;
    if (_lookAtConstraint) _lookAtConstraint->constraintActive = true;
    if (_canvas) TweenHelper::ShowSlowly(_canvas->transform(), eng::Vector3(1), 0.5f);
}

void InteractablePopup::OnTriggerExit(eng::Collider& other) {
    if (!other.gameObject().GetComponent<TolvaneMover>()) return;
    if (_lookAtConstraint) _lookAtConstraint->constraintActive = false;
    if (_canvas) TweenHelper::DisappearSlowly(_canvas->transform());
}

}  // namespace TolvaneEngine
