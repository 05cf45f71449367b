#pragma once
#include <string>

#include "engine/assets/Json.h"

// One worker hut of a mining world: where it stands and what it sells.
struct HutSite {
    std::string NameWorker;         // unique across the worlds: the key of its saved record
    std::string material = "Wood";  // what its worker gathers
    int workerType = 0;
    int unlockLevel = 1;
    int unlockCost = 100;
    float x = 0, z = 0;
    float facing = 0;  // degrees about the vertical axis; its worker comes out in front
};

void from_json(const eng::Json& json, HutSite& site);
