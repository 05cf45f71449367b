#include "engine/physics/SphereQuery.h"

#include <algorithm>

#include "engine/physics/PhysicsProxy.h"

namespace eng {

SphereQuery::SphereQuery(const btCollisionObject& probe, int layerMask, std::vector<Collider*>& found)
    : probe(probe), layerMask(layerMask), found(found) {}

bool SphereQuery::needsCollision(btBroadphaseProxy* proxy) const {
    const PhysicsProxy* p = PhysicsProxy::Of(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return p && p->InLayerMask(layerMask);
}

btScalar SphereQuery::addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int,
                                      int indexA, const btCollisionObjectWrapper* b, int, int indexB) {
    if (point.getDistance() > 0) return 0;
    bool probeFirst = a->getCollisionObject() == &probe;
    const PhysicsProxy* other = PhysicsProxy::Of((probeFirst ? b : a)->getCollisionObject());
    Collider* collider = other ? other->ColliderAt(probeFirst ? indexB : indexA) : nullptr;
    if (collider && std::ranges::find(found, collider) == found.end()) found.push_back(collider);
    return 0;
}

}  // namespace eng
