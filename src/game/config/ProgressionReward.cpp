#include "game/config/ProgressionReward.h"

void from_json(const eng::Json& json, ProgressionReward& reward) {
    reward.typeReward = static_cast<ProgressionReward::TypeReward>(json.value("typeReward", 1));
    reward.valueReward = json.value("valueReward", reward.valueReward);
}
