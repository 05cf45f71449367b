#pragma once
#include <vector>

#include "engine/assets/Json.h"
#include "game/core/DailyBigDeal.h"

// The daily trader's catalogue of discount deals ("Trader/Daily").
struct DailyTraderSO {
    std::vector<DailyBigDeal> dailyBigDealList;
};

void from_json(const eng::Json& json, DailyTraderSO& catalogue);
