#pragma once
#include <cstdint>

namespace eng {

// How a condition compares its parameter (bools and triggers count as 1 and 0) with the threshold.
enum class AnimatorConditionMode : uint8_t {
    If,        // set (bool, trigger)
    IfNot,     // not set
    Greater,   // value > threshold
    Less,      // value < threshold
    Equals,    // value == threshold
    NotEqual,  // value != threshold
};

}  // namespace eng
