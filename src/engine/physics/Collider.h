#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/ColliderShape.h"

namespace eng {

class Rigidbody;
struct PhysicsProxy;

// Base of the shapes that collide or, as triggers, report what passes through them. A collider
// is in the physics world while it is enabled on an active object. Without a Rigidbody it stays
// where its transform puts it (moving it through the transform is fine); with one on the same
// object it is part of that body. Colliders on child objects follow their transform and never
// touch their parents. Fields are read at each physics step and query.
class Collider : public Component {
public:
    bool isTrigger = false;
    Vector3 center{0};  // offset in the object's local space

    // The body this collider belongs to: the Rigidbody on the same object, if any.
    Rigidbody* attachedRigidbody() const;
    // The world box around the collider as its transform stands now.
    Bounds bounds() const;
    // The geometry before the transform's scale.
    virtual ColliderShape shape() const = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    // The fields as last given to Bullet, beside the fields themselves so that checking a
    // static collider for changes reads only the collider.
    struct Given {
        ColliderShape shape;
        Vector3 center{0};
        bool trigger = false;
    };
    PhysicsProxy* proxy_ = nullptr;  // the Bullet object it is part of
    Given given_;
    bool inWorld_ = false;
};

}  // namespace eng
