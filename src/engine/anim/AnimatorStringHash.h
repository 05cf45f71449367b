#pragma once
#include <cstdint>
#include <string_view>

namespace eng {

// The id of a state or parameter name (32-bit FNV-1a): the same on every run and platform.
constexpr int AnimatorStringHash(std::string_view name) {
    uint32_t hash = 2166136261u;
    for (char c : name) {
        hash ^= static_cast<uint8_t>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

}  // namespace eng
