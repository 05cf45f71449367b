#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/RuntimeAnimatorController.h"
#include "engine/assets/Json.h"

namespace eng {

// A controller's state machine with some clips swapped, as a weapon brings its own swings.
// Animators pick up a change to `overrides` when a state is next entered.
class AnimatorOverrideController : public RuntimeAnimatorController {
public:
    std::shared_ptr<const AnimatorController> runtimeAnimatorController;
    // Name of the controller's clip -> the clip played instead.
    std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> overrides;

    const AnimatorController* controller() const override { return runtimeAnimatorController.get(); }
    std::shared_ptr<const AnimationClip> ClipOf(const AnimatorState& state) const override;
};

// {"controller": "Animation/Player", "clips": {"Attack1": "Axe_Attack1", "Attack2": {"length": 0.6}}}:
// the controller by path, each replacement by clip name or inline (an inline clip without a name
// takes the name of the clip it replaces).
void from_json(const Json& json, AnimatorOverrideController& controller);

}  // namespace eng
