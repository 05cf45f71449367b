#pragma once
#include "engine/assets/Json.h"

// One row of the level-up reward table. The row for a level is found by its position, not by `level`.
struct LevelUpScaling {
    int level = 0;  // for the reader of the asset only
    bool isRewardPickaxe = false;
    int pickaxeReward = 0;  // mining power of the pickaxe this level makes available
    float rewardScalingCoinGem = 0;
    bool skenarioKhusus = false;  // a fixed coin reward instead of the formula
    int coinRewardKhusus = 0;
};

void from_json(const eng::Json& json, LevelUpScaling& row);
