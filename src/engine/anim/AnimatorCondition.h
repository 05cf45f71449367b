#pragma once
#include <string>

#include "engine/anim/AnimatorConditionMode.h"

namespace eng {

// One test of a transition against a parameter.
struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
    std::string parameter;
    int parameterHash = 0;  // AnimatorStringHash(parameter)
};

}  // namespace eng
