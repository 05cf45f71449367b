#pragma once
#include <cstdint>

namespace eng {

// Which clock an Animator follows.
enum class AnimatorUpdateMode : uint8_t {
    Normal,        // scaled time: stands still at time scale 0
    UnscaledTime,  // real time: plays on while the game is paused
};

}  // namespace eng
