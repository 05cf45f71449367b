#pragma once
#include "engine/physics/Collider.h"

namespace eng {

// A capsule standing along the object's Y axis: `height` from end to end, round ends of `radius`.
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2;

    ColliderShape shape() const override {
        return {.kind = ColliderShape::Kind::Capsule, .radius = radius, .height = height};
    }
};

}  // namespace eng
