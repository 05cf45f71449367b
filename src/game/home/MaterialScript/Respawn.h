#pragma once
#include <memory>

#include "engine/assets/Json.h"
#include "game/config/MaterialSO.h"

// One material a depleted node may turn into, with its weight in the draw.
struct Respawn {
    std::shared_ptr<MaterialSO> material;
    float valueRespawn = 0;
};

// {"material": "Iron", "valueRespawn": 0.6}; the material is a name under "Material/".
void from_json(const eng::Json& json, Respawn& respawn);
