#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// Moves a tenth of the way toward its target every frame.
class CameraTarget : public eng::Component {
public:
    eng::Ref<eng::GameObject> target;

    void Update() override {
        if (!target) return;
        eng::Vector3 position = transform().position();
        transform().SetPosition(position + (target->transform().position() - position) * 0.1f);
    }
};
