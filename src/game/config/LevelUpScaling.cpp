#include "game/config/LevelUpScaling.h"

#define READ(field) row.field = json.value(#field, row.field)

void from_json(const eng::Json& json, LevelUpScaling& row) {
    READ(level);
    READ(isRewardPickaxe);
    READ(pickaxeReward);
    READ(rewardScalingCoinGem);
    READ(skenarioKhusus);
    READ(coinRewardKhusus);
}
