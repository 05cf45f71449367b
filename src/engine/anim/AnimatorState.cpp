#include "engine/anim/AnimatorState.h"

#include "engine/anim/AnimatorStringHash.h"

namespace eng {

void AnimatorState::SetSpeedParameter(std::string_view parameter) {
    speedParameterHash = parameter.empty() ? 0 : AnimatorStringHash(parameter);
}

AnimatorTransition& AnimatorState::AddTransition(std::string_view destination) {
    AnimatorTransition& transition = transitions.emplace_back();
    transition.destinationState = destination;
    transition.destinationHash = AnimatorStringHash(destination);
    return transition;
}

}  // namespace eng
