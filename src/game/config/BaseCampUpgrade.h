#pragma once
#include <string>

#include "engine/assets/Json.h"

// One camp level: how the camp looks at it and what buying it does and costs.
struct BaseCampUpgrade {
    enum class UpgradeType {
        IncreaseMaxHasilOlah = 0,
        AddWorker = 1,
        AddQueueForge = 2,
        DecreaseCDWorker = 3,
        IncreaseDurationWorker = 4,
        IncreaseSpeedWorker = 5,
    };

    int level = 0;
    std::string icon;
    std::string mesh;  // the building's shape at this level
    UpgradeType upgradeType = UpgradeType::IncreaseMaxHasilOlah;
    float value = 0;                     // the effect's size
    int price = 0;                       // coins
    int maxHasilOlah = 0;                // product capacity once bought
    float scalingRadiusOpenUpgrade = 0;  // radius of the building's panel zone
    float scalingLoadingBar = 0;
};

void from_json(const eng::Json& json, BaseCampUpgrade& upgrade);
