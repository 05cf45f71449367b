#pragma once
#include "engine/physics/Collider.h"

namespace eng {

// A ball of `radius` around `center`.
class SphereCollider : public Collider {
public:
    float radius = 0.5f;

    ColliderShape shape() const override { return {.kind = ColliderShape::Kind::Sphere, .radius = radius}; }
};

}  // namespace eng
