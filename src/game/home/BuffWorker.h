#pragma once

// What the bought camp upgrades add to the workers.
struct BuffWorker {
    int valueWorker = 0;
    float valueDescreaseCDWorker = 0;
    float valueIncreaseDurationWorker = 0;
    float valueIncreaseSpeedWorker = 0;
};
