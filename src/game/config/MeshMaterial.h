#pragma once
#include <string>
#include <vector>

#include "engine/assets/Json.h"

// Wear stages of one material in one world: full, worn, low, depleted.
struct MeshMaterial {
    std::vector<std::string> mesh;
};

inline void from_json(const eng::Json& json, MeshMaterial& stages) {
    stages.mesh = json.value("mesh", std::vector<std::string>{});
}
