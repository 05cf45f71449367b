#pragma once
#include <cstdint>

namespace eng {

enum class AnimatorControllerParameterType : uint8_t {
    Float,
    Int,
    Bool,
    Trigger,  // a bool that the transition it fires clears
};

}  // namespace eng
