#pragma once
#include "engine/assets/Json.h"

namespace TolvaneEngine {

// The shared input asset between the on-screen joystick and its readers. Nothing of it is saved:
// every flag starts false.
struct InputChannel {
    bool IsActive = false;   // input is accepted
    bool IsDashing = false;  // a dash is being aimed
    bool DashReady = false;  // the dash cooldown is over
    float DashTimer = 0;     // seconds of dash cooldown left
};

// The asset file is an empty object: the channel has no authored values.
inline void from_json(const eng::Json&, InputChannel&) {}

}  // namespace TolvaneEngine
