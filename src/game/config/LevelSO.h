#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Json.h"
#include "game/config/EnemyCollectionSO.h"

// One dream map set ("Map/Map<index>"): how many maps it has, how many waves they hold and the
// enemies they summon. Its collections are named by asset path.
struct LevelSO {
    std::string name;
    std::vector<std::string> maps;  // the map layouts, by asset path
    int MapCount = 0;
    int MiniBossCount = 5;
    int minWave = 1;
    int maxWave = 1;
    int maxEnemy = 0;
    float hpScale = 1.0f;
    float damageScale = 1.0f;
    std::shared_ptr<EnemyCollectionSO> normalEnemies;
    std::shared_ptr<EnemyCollectionSO> miniBoss;
    std::shared_ptr<EnemyCollectionSO> boss;
};

void from_json(const eng::Json& json, LevelSO& level);
