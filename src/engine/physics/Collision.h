#pragma once
#include "engine/core/Math.h"

namespace eng {

class Collider;
class GameObject;
class Rigidbody;

// A contact between two solid colliders, as seen by one of them: everything is about the other.
struct Collision {
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;
    Rigidbody* rigidbody = nullptr;  // the other collider's body, if it has one
    Vector3 contactPoint{0};
    // The other's velocity minus this one's, before the step in which they met.
    Vector3 relativeVelocity{0};
};

}  // namespace eng
