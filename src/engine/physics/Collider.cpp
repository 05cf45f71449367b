#include "engine/physics/Collider.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace eng {

Rigidbody* Collider::attachedRigidbody() const {
    return GetComponent<Rigidbody>();
}

Bounds Collider::bounds() const {
    const Transform& t = transform();
    return shape().Scaled(t.lossyScale()).WorldBounds(t.TransformPoint(center), t.rotation());
}

void Collider::OnEnable() {
    Application::Current().physics().Add(*this);
}

void Collider::OnDisable() {
    if (Application::Exists()) Application::Current().physics().Remove(*this);
}

}  // namespace eng
