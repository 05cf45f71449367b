#include "game/config/RewardRequestKing.h"

void from_json(const eng::Json& json, RewardRequestKing& reward) {
    reward.rewardType = static_cast<RewardType>(json.value("rewardType", 0));
    reward.rewardIcon = json.value("rewardIcon", reward.rewardIcon);
    reward.rewardValue = json.value("rewardValue", reward.rewardValue);
}
