#pragma once
#include <cstdint>

#include "engine/core/Math.h"

namespace eng {

// Axes a Rigidbody may not move along or turn about; combine with |.
enum class RigidbodyConstraints : uint32_t {
    None = 0,
    FreezePositionX = 1u << 1,
    FreezePositionY = 1u << 2,
    FreezePositionZ = 1u << 3,
    FreezeRotationX = 1u << 4,
    FreezeRotationY = 1u << 5,
    FreezeRotationZ = 1u << 6,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}

constexpr bool HasAny(RigidbodyConstraints set, RigidbodyConstraints flags) {
    return (static_cast<uint32_t>(set) & static_cast<uint32_t>(flags)) != 0;
}

// 1 on each free axis, 0 on each frozen one.
inline Vector3 LinearFreedom(RigidbodyConstraints c) {
    using enum RigidbodyConstraints;
    return {HasAny(c, FreezePositionX) ? 0 : 1, HasAny(c, FreezePositionY) ? 0 : 1,
            HasAny(c, FreezePositionZ) ? 0 : 1};
}

inline Vector3 AngularFreedom(RigidbodyConstraints c) {
    using enum RigidbodyConstraints;
    return {HasAny(c, FreezeRotationX) ? 0 : 1, HasAny(c, FreezeRotationY) ? 0 : 1,
            HasAny(c, FreezeRotationZ) ? 0 : 1};
}

}  // namespace eng
