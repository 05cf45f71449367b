#pragma once
#include "engine/core/Math.h"
#include "engine/physics/Bounds.h"

namespace eng {

// A collider's geometry in its object's space: what Bullet is given and what bounds come from.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule };

    Kind kind = Kind::Box;
    Vector3 size{1};      // box
    float radius = 0.5f;  // sphere, capsule
    float height = 2;     // capsule, end to end along the Y axis

    // The shape under a transform's scale; spheres and capsule ends stay round, taking the
    // largest of the axes they span.
    ColliderShape Scaled(Vector3 scale) const;
    // The world box around this (already scaled) shape placed at `position`, turned by `rotation`.
    Bounds WorldBounds(Vector3 position, Quaternion rotation) const;

    bool operator==(const ColliderShape&) const = default;
};

}  // namespace eng
