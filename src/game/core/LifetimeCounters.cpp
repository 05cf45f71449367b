#include "game/core/LifetimeCounters.h"

#include "game/core/DATA.h"
#include "game/core/Saturated.h"

void LifetimeCounters::Add(int LifetimeStats::*counter, int amount) {
    if (!DATA::d || amount <= 0) return;
    int& count = DATA::d->playerData.lifetimeStats.*counter;
    count = AddSaturated(count, amount);
}
