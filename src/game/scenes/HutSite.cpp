#include "game/scenes/HutSite.h"

#define READ(key) site.key = json.value(#key, site.key)

void from_json(const eng::Json& json, HutSite& site) {
    READ(NameWorker);
    READ(material);
    READ(workerType);
    READ(unlockLevel);
    READ(unlockCost);
    READ(x);
    READ(z);
    READ(facing);
}
