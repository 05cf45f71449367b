#pragma once

// The "UIJoystick" prefab: a stick area over the whole canvas with the stick's base and knob, and
// the dash button in the lower-right corner.
struct JoystickPrefab {
    static void Register();
};
