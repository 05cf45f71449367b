#pragma once
#include <vector>

#include "engine/assets/Resources.h"
#include "game/config/LevelConfSO.h"

// Replaces the experience table for the rest of the test (each driver loads assets afresh), so a
// test of the experience rules does not depend on how the game's table is tuned.
inline void UseLevelTable(std::vector<int> expCap) {
    eng::Resources::Load<LevelConfSO>("LevelConf/LevelConfSO")->expCap = std::move(expCap);
}

// The table the rule tests read: growing, and 512 from level 30 on.
inline const std::vector<int> kRuleTestLevels{0,   10,  17,  26,  36,  47,  59,  72,  85,  99,  114,
                                              129, 145, 161, 178, 196, 214, 232, 251, 270, 290, 311,
                                              331, 352, 374, 396, 418, 441, 464, 488, 512};
