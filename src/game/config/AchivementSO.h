#pragma once
#include <vector>

#include "engine/assets/Json.h"
#include "game/config/Achivement.h"

// The achievement catalogue ("Achivement/Achivement").
struct AchivementSO {
    std::vector<Achivement> Achives;
};

void from_json(const eng::Json& json, AchivementSO& catalogue);
