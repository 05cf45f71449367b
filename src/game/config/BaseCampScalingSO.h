#pragma once
#include <vector>

#include "engine/assets/Json.h"

// The base camp's ground-disc scale by player level, one block of entries per mining world
// ("BaseCamp/Scaling <world>").
struct BaseCampScalingSO {
    std::vector<float> campScaling;

    // Editor helper: appends the last value plus 0.1, rounded to one decimal (0.1 on an empty list).
    void AddValue();
};

void from_json(const eng::Json& json, BaseCampScalingSO& scaling);
