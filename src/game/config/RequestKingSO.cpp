#include "game/config/RequestKingSO.h"

#define READ(field) request.field = json.value(#field, request.field)

void from_json(const eng::Json& json, RequestKingSO& request) {
    READ(isOriginal);
    READ(requestName);
    READ(sprite);
    READ(level);
    READ(scalingPerLevel);
    READ(scalingPerReward);
    READ(requestItem);
    READ(reward);
}
