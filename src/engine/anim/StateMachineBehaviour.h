#pragma once
#include "engine/anim/AnimatorStateInfo.h"

namespace eng {

class Animator;

// Code attached to a controller's state. Each Animator makes its own instance per state, so a
// behaviour may keep per-character fields.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;

    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/) {}
};

}  // namespace eng
