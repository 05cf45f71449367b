#include "game/config/LevelUpSO.h"

void from_json(const eng::Json& json, LevelUpSO& table) {
    table.coinReward = json.value("coinReward", table.coinReward);
    table.gemReward = json.value("gemReward", table.gemReward);
    table.levelUpScaling = json.value("levelUpScaling", table.levelUpScaling);
}
