#include "engine/physics/Rigidbody.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsProxy.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

Vector3 Rigidbody::velocity() const {
    return proxy_ ? FromBullet(proxy_->rigidBody().getLinearVelocity()) : velocity_;
}

void Rigidbody::SetVelocity(Vector3 velocity) {
    velocity *= LinearFreedom(constraints);
    if (proxy_)
        proxy_->rigidBody().setLinearVelocity(ToBullet(velocity));
    else
        velocity_ = velocity;
}

Vector3 Rigidbody::angularVelocity() const {
    return proxy_ ? FromBullet(proxy_->rigidBody().getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(Vector3 velocity) {
    velocity *= AngularFreedom(constraints);
    if (proxy_)
        proxy_->rigidBody().setAngularVelocity(ToBullet(velocity));
    else
        angularVelocity_ = velocity;
}

Vector3 Rigidbody::position() const {
    return proxy_ ? FromBullet(proxy_->rigidBody().getWorldTransform().getOrigin()) : transform().position();
}

Quaternion Rigidbody::rotation() const {
    return proxy_ ? FromBullet(proxy_->rigidBody().getWorldTransform().getRotation())
                  : transform().rotation();
}

void Rigidbody::SetPosition(Vector3 position) {
    transform().SetPosition(position);
    if (proxy_) proxy_->Teleport(ToBullet(position, rotation()));
}

void Rigidbody::SetRotation(Quaternion rotation) {
    transform().SetRotation(rotation);
    if (proxy_) proxy_->Teleport(ToBullet(position(), rotation));
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    pendingForce_[static_cast<int>(mode)] += force;
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    pendingTorque_[static_cast<int>(mode)] += torque;
}

void Rigidbody::MovePosition(Vector3 position) {
    movePosition_ = position;
}

void Rigidbody::MoveRotation(Quaternion rotation) {
    moveRotation_ = glm::normalize(rotation);
}

void Rigidbody::OnEnable() {
    Application::Current().physics().Add(*this);
}

void Rigidbody::OnDisable() {
    if (Application::Exists()) Application::Current().physics().Remove(*this);
}

}  // namespace eng
