#pragma once
#include "game/core/LifetimeStats.h"

// Counts play events into the record's lifetime counters, held at the int range; a count of 0 or
// less adds nothing. The counts reach the file with the record's next save.
struct LifetimeCounters {
    static void Add(int LifetimeStats::*counter, int amount = 1);
};
