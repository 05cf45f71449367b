#pragma once

namespace eng {

// The frame clock. The application writes it once per frame; game code reads it and sets
// fixedDeltaTime and targetFrameRate. timeScale is PauseOwner's to write during play.
struct Time {
    static inline float deltaTime = 0;  // scaled, capped by maximumDeltaTime
    static inline float unscaledDeltaTime = 0;
    static inline float time = 0;  // scaled seconds since start
    static inline float unscaledTime = 0;
    static inline double realtimeSinceStartup = 0;
    static inline float fixedTime = 0;
    static inline float timeScale = 1;  // 0 pauses scaled time and FixedUpdate
    static inline float fixedDeltaTime = 0.02f;
    static inline float maximumDeltaTime = 1.0f / 3.0f;
    static inline int targetFrameRate = 60;
    static inline long frameCount = 0;

    static void Reset() {
        deltaTime = unscaledDeltaTime = time = unscaledTime = fixedTime = 0;
        realtimeSinceStartup = 0;
        timeScale = 1;
        fixedDeltaTime = 0.02f;
        maximumDeltaTime = 1.0f / 3.0f;
        targetFrameRate = 60;
        frameCount = 0;
    }
};

}  // namespace eng
