#include "game/scenes/SpawnerSettings.h"

#define READ(key) settings.key = json.value(#key, settings.key)

void from_json(const eng::Json& json, SpawnerSettings& settings) {
    READ(enemyMultipler);
    READ(multiplerChance);
    READ(enemyHealthMultipler);
    READ(CountTime);
    READ(COuntMultipler);
    READ(currentPrfabs);
    READ(spawnEffect);
    READ(goblin);
    READ(reloadSpawn);
}
