#pragma once
#include "engine/assets/Json.h"

// One reward of a quest.
struct ProgressionReward {
    enum class TypeReward {
        stamina = 0,
        coin = 1,
        gem = 2,
    };

    TypeReward typeReward = TypeReward::coin;
    int valueReward = 0;
};

void from_json(const eng::Json& json, ProgressionReward& reward);
