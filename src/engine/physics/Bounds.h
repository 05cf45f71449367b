#pragma once
#include "engine/core/Math.h"

namespace eng {

// An axis-aligned box in world space.
struct Bounds {
    Vector3 center{0};
    Vector3 extents{0};  // half the size

    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
};

}  // namespace eng
