#include "engine/physics/BulletShapes.h"

#include <algorithm>

#include "engine/physics/BulletMath.h"

namespace eng {

namespace {
constexpr float kBoxMargin = 0.04f;
}

std::unique_ptr<btCollisionShape> MakeBulletShape(const ColliderShape& scaled) {
    switch (scaled.kind) {
        case ColliderShape::Kind::Sphere:
            return std::make_unique<btSphereShape>(scaled.radius);
        case ColliderShape::Kind::Capsule: {
            // Bullet's capsule height leaves out the round ends.
            float cylinder = std::max(0.0f, scaled.height - 2 * scaled.radius);
            return std::make_unique<btCapsuleShape>(scaled.radius, cylinder);
        }
        case ColliderShape::Kind::Box:
            break;
    }
    Vector3 half = scaled.size * 0.5f;
    auto box = std::make_unique<btBoxShape>(ToBullet(half));
    // Bullet rounds a box's edges by its margin, inside the half extents; thin boxes need a thinner one.
    box->setMargin(std::min(kBoxMargin, std::min({half.x, half.y, half.z}) * 0.5f));
    return box;
}

}  // namespace eng
