#pragma once
#include <string>
#include <vector>

#include "engine/assets/Json.h"
#include "game/home/MaterialScript/Respawn.h"

// The materials allowed for one mining-power step, keyed by the material of that step.
struct RespawnPerLevel {
    std::string material;
    std::vector<Respawn> respawns;
};

void from_json(const eng::Json& json, RespawnPerLevel& level);
