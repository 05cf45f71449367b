#pragma once
#include "engine/core/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace TolvaneEngine {

// Spins its object and bobs it up and down for ever while it is enabled.
class InteractableTweener : public eng::Component {
public:
    eng::Ease _tweenRotateEase = eng::Ease::Linear;
    eng::Ease _tweenMoveEase = eng::Ease::InOutSine;
    eng::Tween _moveTween;
    eng::Tween _rotateTween;

    void OnEnable() override;
    void OnDisable() override;

private:
    bool _made = false;
};

}  // namespace TolvaneEngine
