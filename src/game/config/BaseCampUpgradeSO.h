#pragma once
#include <vector>

#include "engine/assets/Json.h"
#include "game/config/BaseCampUpgrade.h"

// The camp levels of one mining world ("BaseCamp/Upgrade <world>"): entry i is camp level i + 1,
// its look while the camp is at that level and the upgrade on offer while it is one below.
struct BaseCampUpgradeSO {
    std::vector<BaseCampUpgrade> baseCampUpgrade;
};

void from_json(const eng::Json& json, BaseCampUpgradeSO& upgrades);
