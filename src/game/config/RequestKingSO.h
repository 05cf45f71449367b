#pragma once
#include <string>
#include <vector>

#include "engine/assets/Json.h"
#include "game/config/RewardRequestKing.h"
#include "game/core/Storage.h"

// One request the king can make ("RequestKing/<name>"): the products it asks for at their base
// amounts, and what claiming it pays.
struct RequestKingSO {
    std::string name;  // the asset's name: the id open requests keep
    bool isOriginal = false;
    std::string requestName;
    std::string sprite;
    int level = 0;  // the request level the draw filters by
    float scalingPerLevel = 0;
    float scalingPerReward = 0;
    std::vector<Storage> requestItem;
    std::vector<RewardRequestKing> reward;
};

void from_json(const eng::Json& json, RequestKingSO& request);
