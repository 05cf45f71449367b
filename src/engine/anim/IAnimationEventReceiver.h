#pragma once
#include "engine/anim/AnimationEvent.h"

namespace eng {

// Implemented by components that handle the events of the clips played by an Animator on the
// same object. The receiver dispatches on `event.functionName`.
class IAnimationEventReceiver {
public:
    virtual void OnAnimationEvent(const AnimationEvent& event) = 0;

protected:
    ~IAnimationEventReceiver() = default;
};

}  // namespace eng
