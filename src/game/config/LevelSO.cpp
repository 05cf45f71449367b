#include "game/config/LevelSO.h"

#include "engine/assets/Resources.h"

namespace {

std::shared_ptr<EnemyCollectionSO> Collection(const eng::Json& json, const char* key) {
    const std::string path = json.value(key, std::string());
    return path.empty() ? nullptr : eng::Resources::Load<EnemyCollectionSO>(path);
}

}  // namespace

void from_json(const eng::Json& json, LevelSO& level) {
    level.maps = json.value("maps", level.maps);
    level.MapCount = json.value("MapCount", level.MapCount);
    level.MiniBossCount = json.value("MiniBossCount", level.MiniBossCount);
    level.minWave = json.value("minWave", level.minWave);
    level.maxWave = json.value("maxWave", level.maxWave);
    level.maxEnemy = json.value("maxEnemy", level.maxEnemy);
    level.hpScale = json.value("hpScale", level.hpScale);
    level.damageScale = json.value("damageScale", level.damageScale);
    level.normalEnemies = Collection(json, "normalEnemies");
    level.miniBoss = Collection(json, "miniBoss");
    level.boss = Collection(json, "boss");
}
