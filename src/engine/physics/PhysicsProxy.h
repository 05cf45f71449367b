#pragma once
#include <btBulletDynamicsCommon.h>

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/RigidbodyConstraints.h"

namespace eng {

class Collider;
class GameObject;
class Rigidbody;

// One object in the Bullet world (engine-internal): a collider on its own (static, following its
// transform, or a trigger), or a rigid body whose solid colliders are the children of its
// compound shape. Bullet's user pointer on the object leads back here.
struct PhysicsProxy {
    // A collider as last given to Bullet; its fields as given are kept in the collider.
    struct Part {
        Collider* collider = nullptr;
        Vector3 scale{1};  // its transform's
        std::unique_ptr<btCollisionShape> bulletShape;
    };

    Rigidbody* body = nullptr;
    std::vector<Part> parts;  // exactly one unless this is a body
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btCollisionObject> object;  // a btRigidBody for a body
    size_t index = 0;                           // in the world's list
    Matrix4 pose{0};                            // the transform's matrix when last synced
    Vector3 velocityBeforeStep{0};
    bool trigger = false;
    bool moved = false;  // a static collider whose transform changed since the last sync
    // A static collider not yet given to Bullet: its place in the world's waiting list, else -1.
    std::ptrdiff_t waiting = -1;
    // A body's settings as last given to Bullet.
    bool kinematic = false;
    bool useGravity = true;
    float mass = 1;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;

    static PhysicsProxy* Of(const btCollisionObject* object) {
        return static_cast<PhysicsProxy*>(object->getUserPointer());
    }
    btRigidBody& rigidBody() const { return *static_cast<btRigidBody*>(object.get()); }
    GameObject& gameObject() const;
    // The collider behind a contact or hit on child `childIndex` of a body's compound shape.
    Collider* ColliderAt(int childIndex) const;
    bool InLayerMask(int layerMask) const;
    void Teleport(const btTransform& pose);
};

}  // namespace eng
