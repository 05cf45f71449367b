#include "game/config/EnemyCollectionSO.h"

void from_json(const eng::Json& json, EnemyCollectionSO& collection) {
    collection.enemys = json.value("enemys", collection.enemys);
}
