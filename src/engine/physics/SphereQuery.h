#pragma once
#include <btBulletDynamicsCommon.h>

#include <vector>

namespace eng {

class Collider;

// Bullet's contact-test callback that gathers, once each, the colliders on the given layers
// overlapping a probe object.
struct SphereQuery : btCollisionWorld::ContactResultCallback {
    SphereQuery(const btCollisionObject& probe, int layerMask, std::vector<Collider*>& found);

    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int partA, int indexA,
                             const btCollisionObjectWrapper* b, int partB, int indexB) override;

    const btCollisionObject& probe;
    int layerMask;
    std::vector<Collider*>& found;
};

}  // namespace eng
