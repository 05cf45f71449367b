#pragma once
#include <vector>

#include "engine/assets/Json.h"
#include "game/config/LevelUpScaling.h"

// The level-up reward table ("LevelUp/LevelUpSO"): base coin and gem rewards and one row per level.
struct LevelUpSO {
    int coinReward = 0;
    int gemReward = 0;
    std::vector<LevelUpScaling> levelUpScaling;
};

void from_json(const eng::Json& json, LevelUpSO& table);
