#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorControllerParameter.h"
#include "engine/anim/AnimatorState.h"
#include "engine/anim/AnimatorTransition.h"
#include "engine/anim/RuntimeAnimatorController.h"
#include "engine/assets/Json.h"

namespace eng {

// A state machine of clips, shared by every Animator that runs it: authored in code with the
// Add functions, or loaded by path through Resources ("Animation/Player"). The references the
// Add functions return stay valid until the next element of the same list is added.
class AnimatorController : public RuntimeAnimatorController {
public:
    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyStateTransitions;  // tried before the current state's own
    int defaultState = 0;                                 // index into states

    AnimatorControllerParameter& AddParameter(std::string_view name, AnimatorControllerParameterType type);
    AnimatorState& AddState(std::string_view name, std::shared_ptr<const AnimationClip> motion = nullptr);
    AnimatorTransition& AddAnyStateTransition(std::string_view destination);

    // Index of the state or parameter with that name hash, or -1.
    int FindState(int nameHash) const;
    int FindParameter(int nameHash) const;

    const AnimatorController* controller() const override { return this; }
    std::shared_ptr<const AnimationClip> ClipOf(const AnimatorState& state) const override {
        return state.motion;
    }
};

// {"parameters": [{"name": "Move", "type": "Float", "default": 0}, {"name": "Attack", "type": "Trigger"}],
//  "defaultState": "Idle",                                  (else the first state)
//  "states": [{"name": "Idle", "clip": "Idle",              (a clip by name, or a clip object inline)
//              "speed": 1, "speedParameter": "speedMultiplier", "loop": true,
//              "behaviours": [{"type": "StateHitbox", ...}],
//              "transitions": [{"to": "Run", "conditions": [{"parameter": "Move", "mode": "Greater",
//                               "threshold": 0.1}], "duration": 0.1, "fixedDuration": true,
//                               "exitTime": 0.9, "offset": 0}]}],
//  "anyState": [{"to": "Death", "conditions": [{"parameter": "Die", "mode": "If"}], "canTransitionToSelf":
//  false}]}
// A transition has an exit time only when "exitTime" is given. Unknown states, parameters and
// clips make the controller invalid.
void from_json(const Json& json, AnimatorController& controller);

}  // namespace eng
