#pragma once
#include <vector>

#include "engine/assets/Json.h"

// Experience needed to finish each level: expCap[n] finishes level n (entry 0 is unused).
struct LevelConfSO {
    std::vector<int> expCap;
};

inline void from_json(const eng::Json& json, LevelConfSO& conf) {
    conf.expCap = json.value("expCap", std::vector<int>{});
}
