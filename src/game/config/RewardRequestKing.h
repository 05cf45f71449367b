#pragma once
#include <string>

#include "engine/assets/Json.h"
#include "game/config/RewardType.h"

// One payment of a king's request, with the icon that flies to its counter.
struct RewardRequestKing {
    RewardType rewardType = RewardType::Exp;
    std::string rewardIcon;  // sprite name
    int rewardValue = 0;
};

void from_json(const eng::Json& json, RewardRequestKing& reward);
