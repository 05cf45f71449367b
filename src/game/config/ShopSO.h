#pragma once
#include <string_view>
#include <vector>

#include "engine/assets/Json.h"
#include "game/config/ShopData.h"

// The talent catalogue ("Talent/Talent").
struct ShopSO {
    std::vector<ShopData> talentDatas;

    // The first talent named `id` (exact), or null.
    const ShopData* FindTalent(std::string_view id) const;
};

void from_json(const eng::Json& json, ShopSO& shop);
