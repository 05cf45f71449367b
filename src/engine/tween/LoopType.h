#pragma once
#include <cstdint>

namespace eng {

// What a looping tween does at the end of each loop.
enum class LoopType : uint8_t {
    Restart,      // back to the start value
    Yoyo,         // back and forth
    Incremental,  // on from where the last loop ended (a sequence restarts instead)
};

}  // namespace eng
