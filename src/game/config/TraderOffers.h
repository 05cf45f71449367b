#pragma once
#include <vector>

#include "engine/assets/Json.h"
#include "game/core/DailyBigDeal.h"

// The trader's regular offers ("Trader/Offers"), one list per purse paid out; set on the panel
// by the home's builder.
struct TraderOffers {
    std::vector<DailyBigDeal> penjualanDarkness;
    std::vector<DailyBigDeal> penjualanKeys;
    std::vector<DailyBigDeal> penjualanGoldSoul;
};

void from_json(const eng::Json& json, TraderOffers& offers);
