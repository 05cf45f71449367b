#pragma once
#include <vector>

#include "engine/assets/Json.h"
#include "game/scenes/HutSite.h"

// A mining world's helpers ("Workers/Gameplay N"): the camp crew's base timing and its huts.
struct WorkerWorldSettings {
    float durationWorker = 10;
    float cooldownWorker = 5;
    float speedWorker = 3;
    float offsetX = 0, offsetZ = 0;  // the crew's home spot from the camp building
    std::vector<HutSite> huts;
};

void from_json(const eng::Json& json, WorkerWorldSettings& settings);
