#include "engine/physics/ColliderShape.h"

#include <algorithm>

namespace eng {

ColliderShape ColliderShape::Scaled(Vector3 scale) const {
    Vector3 s = glm::abs(scale);
    ColliderShape scaled = *this;
    scaled.size = size * s;
    scaled.radius = radius * (kind == Kind::Capsule ? std::max(s.x, s.z) : std::max({s.x, s.y, s.z}));
    scaled.height = height * s.y;
    return scaled;
}

Bounds ColliderShape::WorldBounds(Vector3 position, Quaternion rotation) const {
    glm::mat3 turn = glm::mat3_cast(rotation);
    switch (kind) {
        case Kind::Sphere:
            return {position, Vector3(radius)};
        case Kind::Capsule: {
            float halfSegment = std::max(0.0f, height * 0.5f - radius);
            return {position, glm::abs(turn[1]) * halfSegment + Vector3(radius)};
        }
        case Kind::Box:
            break;
    }
    glm::mat3 spread(glm::abs(turn[0]), glm::abs(turn[1]), glm::abs(turn[2]));
    return {position, spread * (size * 0.5f)};
}

}  // namespace eng
