#pragma once
#include <array>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/RigidbodyConstraints.h"

namespace eng {

struct PhysicsProxy;

// A body moved by the physics step: gravity, velocity, forces and contacts. Its shape is made of
// the solid colliders on the same object (none is fine: it still falls). Game code may also move
// it through its transform; the body jumps there. The fields are read at each physics step.
class Rigidbody : public Component {
public:
    float mass = 1;
    float drag = 0;  // slows the velocity by 1 / (1 + drag * step) each step
    float angularDrag = 0.05f;
    bool useGravity = true;
    // Moved only by MovePosition/MoveRotation or its transform; pushes dynamic bodies, ignores forces.
    bool isKinematic = false;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;

    Vector3 velocity() const;
    void SetVelocity(Vector3 velocity);
    Vector3 angularVelocity() const;  // radians per second, world axes
    void SetAngularVelocity(Vector3 velocity);
    Vector3 position() const;
    Quaternion rotation() const;
    // Places the body (and its transform) at once, keeping its velocity.
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);

    // Forces and impulses take effect at the next physics step.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    // Moves the body to the pose during the next physics step: a kinematic body sweeps there and
    // pushes what it meets, a dynamic one jumps there.
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    PhysicsProxy* proxy_ = nullptr;             // while in the physics world
    Vector3 velocity_{0}, angularVelocity_{0};  // kept while out of the world
    std::array<Vector3, kForceModeCount> pendingForce_{}, pendingTorque_{};
    std::optional<Vector3> movePosition_;
    std::optional<Quaternion> moveRotation_;
};

}  // namespace eng
