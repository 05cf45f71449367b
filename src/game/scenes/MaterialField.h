#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/assets/Json.h"
#include "game/home/MaterialScript/RespawnPerLevel.h"

// The material field of one mining world ("Field/Gameplay 1"): how many nodes of each material,
// how they spread, how far they keep off the camp's ground, and what depleted nodes may turn into.
struct MaterialField {
    float groundHeight = 0;
    float positionTolerance = 1.5f;
    float groupDistanceRange = 20;
    float multiplierExclusiveRadius = 1;
    std::map<std::string, int> counts;  // nodes by material name
    std::vector<std::string> materialSOs;
    std::vector<RespawnPerLevel> respawnMaterials;  // by mining power
};

void from_json(const eng::Json& json, MaterialField& field);
