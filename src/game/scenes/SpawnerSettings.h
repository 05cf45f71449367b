#pragma once
#include <string>
#include <vector>

#include "engine/assets/Json.h"

// The scene values of a mining world's enemy and goblin spawners ("Spawner/Mining").
struct SpawnerSettings {
    float enemyMultipler = 1;
    float multiplerChance = 0;
    float enemyHealthMultipler = 1;
    float CountTime = 15;
    float COuntMultipler = 1;
    std::vector<std::string> currentPrfabs;  // the first is the night enemy
    std::string spawnEffect;
    std::string goblin;
    float reloadSpawn = 50;
};

void from_json(const eng::Json& json, SpawnerSettings& settings);
