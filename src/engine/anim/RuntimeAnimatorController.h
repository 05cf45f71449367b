#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorState.h"

namespace eng {

class AnimatorController;

// What an Animator runs: a controller, or a controller with some of its clips replaced.
class RuntimeAnimatorController {
public:
    virtual ~RuntimeAnimatorController() = default;

    std::string name;

    // The states, parameters and transitions; null when there are none.
    virtual const AnimatorController* controller() const = 0;
    // The clip `state` plays under this controller.
    virtual std::shared_ptr<const AnimationClip> ClipOf(const AnimatorState& state) const = 0;
    // The clips the states play, in state order, each once.
    std::vector<std::shared_ptr<const AnimationClip>> animationClips() const;
};

}  // namespace eng
