#pragma once
#include "engine/anim/LookAtConstraint.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace TolvaneEngine {

// A world-space panel that grows in and faces the camera while the player is near.
class InteractablePopup : public eng::Component {
public:
    eng::Ref<eng::GameObject> _canvas;
    eng::Ref<eng::LookAtConstraint> _lookAtConstraint;

    void Awake() override;
    void OnTriggerEnter(eng::Collider& other) override;
    void OnTriggerExit(eng::Collider& other) override;
};

}  // namespace TolvaneEngine
