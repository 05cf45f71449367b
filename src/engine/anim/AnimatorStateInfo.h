#pragma once
#include <string_view>

#include "engine/anim/AnimatorStringHash.h"

namespace eng {

// Where an Animator stands in one state.
struct AnimatorStateInfo {
    int shortNameHash = 0;
    // A looping state counts its loops in the integer part and its progress in the fraction;
    // a non-looping one stays within 0..1.
    float normalizedTime = 0;
    float length = 0;           // the clip's length in seconds
    float speed = 1;            // the state's speed
    float speedMultiplier = 1;  // its speed parameter's value, 1 without one
    bool loop = false;

    bool IsName(std::string_view name) const { return AnimatorStringHash(name) == shortNameHash; }
};

}  // namespace eng
