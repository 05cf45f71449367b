#pragma once
#include <btBulletDynamicsCommon.h>

#include <memory>

#include "engine/physics/ColliderShape.h"

namespace eng {

// Bullet's shape for a collider whose scale is already applied.
std::unique_ptr<btCollisionShape> MakeBulletShape(const ColliderShape& scaled);

}  // namespace eng
