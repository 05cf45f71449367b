#pragma once
#include <cmath>

#include "engine/core/Math.h"
#include "engine/testing/Driver.h"

// The on-screen stick as a test's thumb works it.
namespace Stick {

inline constexpr eng::Vector2 kCentre{300, 300};
inline constexpr float kPush = 60;

// Up on the stick walks +x+z: the stick is the world direction turned back by 45 degrees.
inline eng::Vector2 For(eng::Vector3 to) {
    const float length = std::hypot(to.x, to.z);
    if (length < 1e-4f) return eng::Vector2(0);
    return eng::Vector2(to.x - to.z, to.x + to.z) / (length * std::sqrt(2.0f));
}

// One frame of closing in on something `to` away: the thumb pushes toward it while it is farther
// than `reach` (flat distance) and lets go within it. `pressed` says whether the thumb is down.
inline void Approach(eng::testing::Driver& driver, eng::Vector3 to, float reach, bool& pressed) {
    const bool approach = std::hypot(to.x, to.z) > reach;
    if (approach && !pressed) driver.PointerDown(kCentre);
    if (!approach && pressed) driver.PointerUp(kCentre);
    pressed = approach;
    if (approach) driver.PointerDrag(kCentre + kPush * For(to));
}

}  // namespace Stick
