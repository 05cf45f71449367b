#pragma once
#include "engine/core/Math.h"

namespace eng {

class Collider;

// Where a ray met a collider.
struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point{0};
    Vector3 normal{0};  // of the surface hit, unit length
    float distance = 0;
};

}  // namespace eng
