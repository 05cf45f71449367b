#pragma once
#include "engine/core/Log.h"
#include "engine/testing/Driver.h"

// The test driver as the benchmarks use it: nothing captured and the log switched off, the way
// the game's boot leaves it, so a measured frame writes no lines.
class BenchDriver : public eng::testing::Driver {
public:
    BenchDriver() : Driver(false) {
        eng::Log::keepOn = false;
        eng::Log::enabled = false;
    }
};
