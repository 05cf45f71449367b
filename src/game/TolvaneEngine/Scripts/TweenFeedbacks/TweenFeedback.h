#pragma once
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace TolvaneEngine {

// A designer's reaction to a hit or a spawn, played on a transform.
class TweenFeedback {
public:
    virtual ~TweenFeedback() = default;

    float Duration = 0.5f;

    // A feedback still running is snapped to its end first, so repeated plays never add up.
    void Play(eng::Transform& trans) {
        eng::Tweens::Complete(trans, false);
        OnTweening(trans);
    }

protected:
    virtual void OnTweening(eng::Transform& trans) = 0;
};

}  // namespace TolvaneEngine
