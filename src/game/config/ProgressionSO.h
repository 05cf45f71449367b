#pragma once
#include <vector>

#include "engine/assets/Json.h"
#include "game/config/ProgressionList.h"

// The quest chain ("Progression/Progression"), in the order the quests are offered.
struct ProgressionSO {
    std::vector<ProgressionList> rewards;

    // The first quest numbered `number`, or null.
    const ProgressionList* FindProgression(int number) const;
};

void from_json(const eng::Json& json, ProgressionSO& chain);
