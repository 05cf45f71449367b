#pragma once
#include "engine/core/Math.h"

// Turns ground-plane input into the camera's isometric frame: 45 degrees about the vertical axis.
struct Helpers {
    static eng::Vector3 ToIso(eng::Vector3 input);
};
