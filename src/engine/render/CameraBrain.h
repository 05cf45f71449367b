#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/VirtualCamera.h"

namespace eng {

// Sits on a Camera's object and moves it to the live virtual camera every frame, blending from
// the previous pose over blendTime (real time) when the live one changes.
class CameraBrain : public Component {
public:
    float blendTime = 1;

    VirtualCamera* liveCamera() const { return live_.get(); }
    bool isBlending() const { return blendElapsed_ < blendTime; }

    void LateUpdate() override;

private:
    Ref<VirtualCamera> live_;
    Vector3 fromPosition_{0};
    Quaternion fromRotation_ = IdentityRotation();
    float fromFieldOfView_ = 60;
    float blendElapsed_ = 0;
    bool placed_ = false;  // the first live camera is taken at once
};

}  // namespace eng
