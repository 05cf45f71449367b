#pragma once
#include <vector>

#include "engine/assets/Json.h"
#include "game/TolvaneEngine/Scripts/Gathering/Threshold.h"

namespace TolvaneEngine {

// A node's hit points split into steps; completing a step drops its items.
class HitPointThreshold {
public:
    std::vector<Threshold> _value;
    std::vector<Threshold> _calculatedValue;  // the same steps with cumulative hit points
    int _totalHitPoint = 0;

    int GetMaxHitPoint() const { return _calculatedValue.empty() ? 0 : _calculatedValue.back().HitPoint; }

    void Initialize();
    // The items dropped by taking the node from `from` to `to` hit points of damage.
    int GetOutputCount(int from, int to) const;

private:
    int LastStepAtMost(int hitPoint) const;
};

// [{"hitPoint": 10, "count": 1}, ...]; a negative hit point or count, or totals beyond int, are refused.
void from_json(const eng::Json& json, HitPointThreshold& threshold);

}  // namespace TolvaneEngine
