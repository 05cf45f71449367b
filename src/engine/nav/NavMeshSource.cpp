/*
 * Gives the world-space box a source contributes to baking: its collider's bounds, or else those
 * of its transformed unit cube.
 */
#include "engine/nav/NavMeshSource.h"

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace eng {

Bounds NavMeshSource::Box() const {
    if (const auto* collider = GetComponent<Collider>()) return collider->bounds();
    const Matrix4& toWorld = transform().localToWorldMatrix();
    Vector3 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (float x : {-0.5f, 0.5f})
        for (float y : {-0.5f, 0.5f})
            for (float z : {-0.5f, 0.5f}) {
                // All eight corners are needed, as rotation can make any of them the extreme: a
                // unit cube turned 45 degrees about y is 1.41 wide.
                const Vector3 corner(toWorld * Vector4(x, y, z, 1));
                low = glm::min(low, corner);
                high = glm::max(high, corner);
            }
    return {(low + high) * 0.5f, (high - low) * 0.5f};
}

}  // namespace eng
