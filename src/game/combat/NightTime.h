#pragma once
#include <functional>

// Whether night has fallen in the loaded world. The day-night cycle installs `provider` while it
// exists (it must check its own handles: the provider outlives scenes); without one it is day.
struct NightTime {
    static inline std::function<bool()> provider;

    static bool IsNight() { return provider && provider(); }
};
