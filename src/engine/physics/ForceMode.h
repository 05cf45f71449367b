#pragma once

namespace eng {

// How Rigidbody::AddForce and AddTorque read their vector.
enum class ForceMode {
    Force,           // newtons over the next step, divided by mass
    Acceleration,    // metres per second squared over the next step, whatever the mass
    Impulse,         // a change of momentum at once, divided by mass
    VelocityChange,  // a change of velocity at once, whatever the mass
};
inline constexpr int kForceModeCount = 4;

}  // namespace eng
