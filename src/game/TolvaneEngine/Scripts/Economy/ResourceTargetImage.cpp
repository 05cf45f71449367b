/*
 * Offers itself to its animator as the counter to fly to while it is enabled, and replays one
 * prepared punch tween at each arrival.
 */
#include "game/TolvaneEngine/Scripts/Economy/ResourceTargetImage.h"

#include "game/TolvaneEngine/Scripts/Economy/FloatingImageResourceAnimator.h"

namespace TolvaneEngine {

void ResourceTargetImage::Awake() {
    if (!_resourceImageScalable) return;
    // Without auto-kill the finished tween is kept, so PlayFeedback can restart it.
    _tween = eng::Tween::PunchScale(_resourceImageScalable->transform(), eng::Vector3(0.7f), 0.3f, 10, 0)
                 .SetAutoKill(false);
    _tween.Pause();
}

void ResourceTargetImage::OnEnable() {
    if (floatingImageResourceAnimator) floatingImageResourceAnimator->ResourceTargetImage = this;
}

void ResourceTargetImage::OnDisable() {
    // Another counter may have registered since, and its registration must stay.
    if (floatingImageResourceAnimator && floatingImageResourceAnimator->ResourceTargetImage.get() == this)
        floatingImageResourceAnimator->ResourceTargetImage = nullptr;
}

void ResourceTargetImage::PlayFeedback() {
    if (!_tween.IsActive()) Awake();
    _tween.Restart();
}

}  // namespace TolvaneEngine
