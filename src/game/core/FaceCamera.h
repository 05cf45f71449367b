#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

// Keeps a world-space label upright and turned toward the camera about the vertical axis only.
class FaceCamera : public eng::Component {
public:
    eng::Ref<eng::Camera> targetCamera;  // the main camera when unset

    void LateUpdate() override;
};
