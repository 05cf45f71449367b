#pragma once
#include <vector>

#include "engine/assets/Json.h"
#include "engine/core/Math.h"
#include "engine/render/Color.h"

// The mining worlds' day and night as their scenes set it ("World/Ambience"): the cycle's
// phases and colours, the clouds' and fireflies' tuning and where the camp's lamps stand.
struct AmbienceSetting {
    float dayDuration = 15;
    float nightDuration = 15;
    float transitionDuration = 10;
    float timeStep = 1;
    eng::Color dayLightColor{1, 1, 1, 1};
    float dayLightIntensity = 1;
    eng::Color dayAmbientLight{1, 1, 1, 1};
    eng::Color daySkyColor{0.5f, 0.7f, 1, 1};
    eng::Color nightLightColor{0.1f, 0.1f, 0.5f, 1};
    float nightLightIntensity = 0.1f;
    eng::Color nightAmbientLight{0.1f, 0.1f, 0.2f, 1};
    eng::Color nightSkyColor{0.1f, 0.1f, 0.2f, 1};
    float maxCloud = 5;
    float timeSpawn = 5;
    float Xfinish = 25;
    eng::Vector3 startOffsetFromCam{0, 7, 0};
    float defaultY = 0.8f;
    int totalFireFlies = 40;
    std::vector<eng::Vector3> lamps;  // positions around the camp
};

void from_json(const eng::Json& json, AmbienceSetting& setting);
