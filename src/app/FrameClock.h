#pragma once
#include <SDL.h>

// Measures real time between frames and holds each frame to the target frame rate.
class FrameClock {
public:
    FrameClock() : last_(SDL_GetPerformanceCounter()) {}

    // Waits out the rest of the frame at `targetFrameRate` (none when 0 or less), then returns
    // the seconds since the previous call.
    float Tick(int targetFrameRate);

private:
    double SecondsSince(Uint64 start) const;

    Uint64 last_;
};
