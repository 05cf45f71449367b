#include "engine/anim/AnimatorTransition.h"

#include "engine/anim/AnimatorStringHash.h"

namespace eng {

AnimatorTransition& AnimatorTransition::AddCondition(AnimatorConditionMode mode, float threshold,
                                                     std::string_view parameter) {
    conditions.push_back({mode, threshold, std::string(parameter), AnimatorStringHash(parameter)});
    return *this;
}

}  // namespace eng
