#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

// A nested tween of a sequence and the sequence time its slot starts at.
struct SequenceItem {
    uint32_t index;
    float start;
};

// What only some kinds of tween read, or only when they start: kept apart from the slot so the
// per-frame pass over thousands of tweens touches less memory.
struct TweenParameters {
    Vector4 amount{0};  // the end value as given: an offset when relative, the punch or shake
    bool relative = false;
    bool beyond360 = false;  // euler rotations: the whole way to the angle given, not the short way
    bool snapping = false;   // values written rounded to whole numbers
    bool fadeOut = true;
    bool harmonic = false;
    float vibrato = 10;  // punch and shake: oscillations per second
    float elasticity = 1;
    float randomness = 90;
    float jumpPower = 0;
    int jumps = 1;
    uint32_t seed = 0;
    float joinTime = 0;               // sequences: where the last appended or inserted item starts
    std::vector<SequenceItem> items;  // sequences: nested tweens by start time
};

}  // namespace eng
