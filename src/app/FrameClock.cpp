#include "app/FrameClock.h"

double FrameClock::SecondsSince(Uint64 start) const {
    return static_cast<double>(SDL_GetPerformanceCounter() - start) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

float FrameClock::Tick(int targetFrameRate) {
    if (targetFrameRate > 0) {
        double frame = 1.0 / targetFrameRate;
        // Sleep in whole milliseconds, then spin through the last one for an even pace.
        while (frame - SecondsSince(last_) > 0.002) SDL_Delay(1);
        while (SecondsSince(last_) < frame) {
        }
    }
    Uint64 now = SDL_GetPerformanceCounter();
    double elapsed = static_cast<double>(now - last_) / static_cast<double>(SDL_GetPerformanceFrequency());
    last_ = now;
    return static_cast<float>(elapsed);
}
