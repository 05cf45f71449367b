#pragma once
#include <string>

#include "engine/anim/AnimatorControllerParameterType.h"

namespace eng {

// A named value that transitions test; each Animator holds its own copy, starting at the default.
struct AnimatorControllerParameter {
    std::string name;
    int nameHash = 0;  // AnimatorStringHash(name)
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

}  // namespace eng
