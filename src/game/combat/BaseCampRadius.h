#pragma once
#include <functional>

// The radius of the base camp at the world origin, within which the player and soldiers
// regenerate. A scene sets `sceneValue`; once the base camp exists it installs `provider`
// (which must check its own handles: it outlives scenes).
struct BaseCampRadius {
    static inline float sceneValue = 6;
    static inline std::function<float()> provider;

    static float GetMaxRadiusPlayer() { return provider ? provider() : sceneValue; }
};
