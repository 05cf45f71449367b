#pragma once
#include "engine/assets/Json.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace TolvaneEngine {

// The shared input asset between the on-screen joystick and its readers. Nothing of it is saved:
// every flag starts false and every event empty.
struct InputChannel {
    bool IsActive = false;   // input is accepted
    bool IsDashing = false;  // a dash is being aimed
    bool DashReady = false;  // the dash cooldown is over
    float DashTimer = 0;     // seconds of dash cooldown left

    eng::Event<eng::Vector2> JoystickUpdate;  // stick value, each axis in -1..1
    eng::Event<> PointerDown;
    eng::Event<> PointerUp;
    eng::Event<> Tap;
    eng::Event<> Swipe;
    eng::Event<> Dash;
    eng::Event<> PrepareDash;
    eng::Event<bool> SetActiveInput;  // asks the joystick to show or hide itself

    void OnJoystickUpdated(eng::Vector2 value) { JoystickUpdate.Invoke(value); }
    void OnPointerDown() { PointerDown.Invoke(); }
    void OnPointerUp() { PointerUp.Invoke(); }
    void OnTap() { Tap.Invoke(); }
    void OnSwipe() { Swipe.Invoke(); }
    void OnSetActiveInput(bool active) { SetActiveInput.Invoke(active); }
    // Starts aiming, only while the dash is ready.
    void OnPrepareDash();
    // Releases an aimed dash with its sound.
    void OnDash();
};

// The asset file is an empty object: the channel has no authored values.
inline void from_json(const eng::Json&, InputChannel&) {}

}  // namespace TolvaneEngine
