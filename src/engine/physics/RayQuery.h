#pragma once
#include <btBulletDynamicsCommon.h>

namespace eng {

// Bullet's closest-hit ray callback limited to solid colliders on the given layers; it also keeps
// which child of a body's compound shape was hit.
struct RayQuery : btCollisionWorld::ClosestRayResultCallback {
    RayQuery(const btVector3& from, const btVector3& to, int layerMask);

    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override;

    int layerMask;
    int childIndex = -1;
};

}  // namespace eng
