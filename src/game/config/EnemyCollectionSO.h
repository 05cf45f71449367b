#pragma once
#include <string>
#include <vector>

#include "engine/assets/Json.h"

// A set of enemy templates a dream map set summons from ("Map/Enemies/<name>").
struct EnemyCollectionSO {
    std::vector<std::string> enemys;  // prefab names
};

void from_json(const eng::Json& json, EnemyCollectionSO& collection);
