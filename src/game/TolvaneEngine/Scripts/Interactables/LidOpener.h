#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace TolvaneEngine {

// Opens a lid while the player is near and closes it when they leave.
class LidOpener : public eng::Component {
public:
    static constexpr float kSeconds = 0.5f;

    eng::Ref<eng::GameObject> _lidTransform;

    void OnTriggerEnter(eng::Collider& other) override;
    void OnTriggerExit(eng::Collider& other) override;
};

}  // namespace TolvaneEngine
