#pragma once
#include <limits>

#include "engine/core/Math.h"

namespace eng {

// Where a sample found the nav mesh.
struct NavMeshHit {
    Vector3 position{0};
    float distance = std::numeric_limits<float>::infinity();  // from the sampled point
    bool hit = false;
};

}  // namespace eng
