#include "engine/physics/PhysicsProxy.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace eng {

GameObject& PhysicsProxy::gameObject() const {
    return body ? body->gameObject() : parts.front().collider->gameObject();
}

Collider* PhysicsProxy::ColliderAt(int childIndex) const {
    if (!body) return parts.front().collider;
    return childIndex >= 0 && childIndex < static_cast<int>(parts.size()) ? parts[childIndex].collider
                                                                          : nullptr;
}

bool PhysicsProxy::InLayerMask(int layerMask) const {
    return (static_cast<uint32_t>(layerMask) >> (gameObject().layer() & 31)) & 1u;
}

void PhysicsProxy::Teleport(const btTransform& pose) {
    object->setWorldTransform(pose);
    object->setInterpolationWorldTransform(pose);
}

}  // namespace eng
