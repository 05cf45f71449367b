#include "engine/render/CameraBrain.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace eng {

void CameraBrain::LateUpdate() {
    VirtualCamera* live = VirtualCamera::Live();
    if (!live) return;
    Camera* camera = GetComponent<Camera>();
    if (live != live_.get()) {
        live_ = live;
        fromPosition_ = transform().position();
        fromRotation_ = transform().rotation();
        fromFieldOfView_ = camera ? camera->fieldOfView : live->fieldOfView;
        blendElapsed_ = placed_ ? 0 : blendTime;
        placed_ = true;
    }
    live->UpdatePose();
    blendElapsed_ += Time::unscaledDeltaTime;
    float t = blendTime > 0 ? std::clamp(blendElapsed_ / blendTime, 0.0f, 1.0f) : 1.0f;
    t = t * t * (3 - 2 * t);
    transform().SetPositionAndRotation(LerpUnclamped(fromPosition_, live->transform().position(), t),
                                       Slerp(fromRotation_, live->transform().rotation(), t));
    if (camera) camera->fieldOfView = fromFieldOfView_ + (live->fieldOfView - fromFieldOfView_) * t;
}

}  // namespace eng
