#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"

// A keyboard-driven sample character: turns at once toward the isometric input and walks forward
// at full speed whatever the input's length.
class PlayerController : public eng::Component {
public:
    eng::Ref<eng::Rigidbody> _rb;
    float _speed = 5;        // units per second
    float _turnSpeed = 360;  // degrees per second; the turn is immediate, so nothing reads it
    eng::Vector3 _input{0.0f};

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
};
