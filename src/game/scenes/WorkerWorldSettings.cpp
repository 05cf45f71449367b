#include "game/scenes/WorkerWorldSettings.h"

#define READ(key) settings.key = json.value(#key, settings.key)

void from_json(const eng::Json& json, WorkerWorldSettings& settings) {
    READ(durationWorker);
    READ(cooldownWorker);
    READ(speedWorker);
    READ(offsetX);
    READ(offsetZ);
    READ(huts);
}
