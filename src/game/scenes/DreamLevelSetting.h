#pragma once
#include <string>
#include <vector>

#include "engine/assets/Json.h"

// What the dream level scene deals and starts with ("Level/LevelScene"): the base names of its
// skill and reward offers and the fateful dice of a run.
struct DreamLevelSetting {
    std::vector<std::string> listAllSkill;
    std::vector<std::string> listAllReward;
    int fatefulDice = 0;
};

void from_json(const eng::Json& json, DreamLevelSetting& setting);
