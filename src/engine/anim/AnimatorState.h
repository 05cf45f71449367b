#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorTransition.h"
#include "engine/assets/Json.h"

namespace eng {

// A state of a controller: the clip it plays, how fast, its transitions out and its behaviours.
struct AnimatorState {
    std::string name;
    int nameHash = 0;                             // AnimatorStringHash(name)
    std::shared_ptr<const AnimationClip> motion;  // none: a state of length 0
    float speed = 1;
    int speedParameterHash = 0;  // a float parameter multiplying `speed`; 0 for none
    std::optional<bool> loop;    // unset: the clip's own flag
    std::vector<AnimatorTransition> transitions;
    // One object per behaviour: {"type": <name registered with StateMachineBehaviours>, settings...}.
    std::vector<Json> behaviours;

    void SetSpeedParameter(std::string_view parameter);
    // References stay valid until the next transition is added to this state.
    AnimatorTransition& AddTransition(std::string_view destination);
};

}  // namespace eng
