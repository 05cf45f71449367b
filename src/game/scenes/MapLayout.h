#pragma once
#include <vector>

#include "engine/assets/Json.h"
#include "engine/core/Math.h"
#include "engine/render/Color.h"

// One dream map layout ("Layout/<name>"): where its floor lies, how big it is, and its points
// (relative to the floor's centre): the player's spawn, the enemy spawns, the girl, the exit
// gates and the hint.
struct MapLayout {
    eng::Vector3 origin{0};
    float size = 18;
    eng::Color color = eng::Color::White();
    eng::Vector3 spawnPoint{0};
    std::vector<eng::Vector3> enemySpawns;
    eng::Vector3 girlPoint{0};
    std::vector<eng::Vector3> gates;
    eng::Vector3 hint{0};
};

void from_json(const eng::Json& json, MapLayout& layout);
