#include "engine/physics/RayQuery.h"

#include "engine/physics/PhysicsProxy.h"

namespace eng {

RayQuery::RayQuery(const btVector3& from, const btVector3& to, int layerMask)
    : ClosestRayResultCallback(from, to), layerMask(layerMask) {}

bool RayQuery::needsCollision(btBroadphaseProxy* proxy) const {
    const PhysicsProxy* p = PhysicsProxy::Of(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return p && !p->trigger && p->InLayerMask(layerMask);
}

btScalar RayQuery::addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) {
    childIndex = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
}

}  // namespace eng
