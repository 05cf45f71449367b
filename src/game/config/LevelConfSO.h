#pragma once
#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/assets/Json.h"

// Experience needed to finish each level: expCap[n] finishes level n (entry 0 is unused).
struct LevelConfSO {
    std::vector<int> expCap;
};

// A table without one entry above 0 would finish a level on every gain: it is refused.
inline void from_json(const eng::Json& json, LevelConfSO& conf) {
    conf.expCap = json.value("expCap", std::vector<int>{});
    if (std::ranges::none_of(conf.expCap, [](int cap) { return cap > 0; }))
        throw std::invalid_argument("expCap has no entry above 0");
}
