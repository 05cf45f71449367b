#pragma once
#include <string>

#include "engine/assets/Json.h"

// Where a mining world's gate stands and where it leads ("Gate/Gameplay 1"); a world without the
// asset has no gate.
struct GateSite {
    int level = 10;          // player level the gate's line waits for
    std::string nextScene;   // the world it opens
    float edgeInset = 1.5f;  // from the ground's +x edge toward the camp
};

void from_json(const eng::Json& json, GateSite& site);
