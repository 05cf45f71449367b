#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorCondition.h"

namespace eng {

// A move from one state (or from any state) to another, taken when every condition holds and,
// with an exit time, once the source has played that far.
struct AnimatorTransition {
    std::string destinationState;
    int destinationHash = 0;  // AnimatorStringHash(destinationState)
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;            // normalised time of the source state
    bool hasFixedDuration = true;  // duration in seconds; otherwise a fraction of the source clip
    float duration = 0;
    float offset = 0;                  // normalised time the destination starts at
    bool canTransitionToSelf = false;  // any-state transitions only

    AnimatorTransition& AddCondition(AnimatorConditionMode mode, float threshold, std::string_view parameter);
};

}  // namespace eng
