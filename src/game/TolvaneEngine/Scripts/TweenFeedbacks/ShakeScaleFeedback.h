#pragma once
#include "engine/core/Math.h"
#include "game/TolvaneEngine/Scripts/TweenFeedbacks/TweenFeedback.h"

namespace TolvaneEngine {

class ShakeScaleFeedback : public TweenFeedback {
public:
    eng::Vector3 _targetScale{0.5f};

protected:
    void OnTweening(eng::Transform& trans) override;
};

}  // namespace TolvaneEngine
