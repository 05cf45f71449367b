#pragma once
#include <string>

#include "engine/assets/Json.h"
#include "game/config/MaterialType.h"

// An enemy of the mining worlds ("EnemyTarsk/<name>") and the kind of material node it guards.
struct EnemySO {
    std::string prefab;  // registered prefab name of the enemy
    MaterialType materialType = MaterialType::Wood;
};

inline void from_json(const eng::Json& json, EnemySO& enemy) {
    enemy.prefab = json.value("prefab", enemy.prefab);
    enemy.materialType = static_cast<MaterialType>(json.value("materialType", 0));
}
