#pragma once
#include "engine/physics/Collider.h"

namespace eng {

// A box of `size`, centred on `center`.
class BoxCollider : public Collider {
public:
    Vector3 size{1};

    ColliderShape shape() const override { return {.kind = ColliderShape::Kind::Box, .size = size}; }
};

}  // namespace eng
