#pragma once
#include <string>
#include <vector>

#include "engine/assets/Json.h"
#include "game/config/ProgressionReward.h"

// One quest of the chain. The words inside `ID` choose what it measures.
struct ProgressionList {
    int nomerUrut = 0;  // the quest's number, the key of its saved status
    std::string ID;
    std::string title;
    int target = 0;
    bool restartFromStart = false;  // counts only what happens after the quest is first shown
    std::string iconQuest;
    std::vector<ProgressionReward> rewards;
};

void from_json(const eng::Json& json, ProgressionList& quest);
