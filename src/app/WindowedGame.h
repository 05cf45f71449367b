#pragma once
#include <csignal>

#include "app/Options.h"

// The game in a window: SDL events in, a frame of the wall clock, the frame drawn, paced at the
// target frame rate. With a screenshot to take, the clock instead steps 1/60 s per frame as fast
// as it can, and only the last frame is drawn and saved.
struct WindowedGame {
    static constexpr float kScreenshotSeconds = 5;  // when --seconds is not given

    // The process's exit code; a missing display or OpenGL is one line on stderr and 1.
    static int Run(const Options& options, const volatile std::sig_atomic_t& stopRequested);
};
