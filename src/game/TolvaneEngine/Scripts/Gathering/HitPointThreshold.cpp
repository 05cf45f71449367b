/*
 * Turns per-step hit points into running totals and counts the items dropped between two damage
 * values. from_json checks the steps and calls Initialize, which the queries depend on because
 * they read only _calculatedValue. Whoever changes _value later must call Initialize again.
 */
#include "game/TolvaneEngine/Scripts/Gathering/HitPointThreshold.h"

#include <limits>
#include <stdexcept>

namespace TolvaneEngine {

void HitPointThreshold::Initialize() {
    _totalHitPoint = 0;
    _calculatedValue.clear();
    for (const Threshold& step : _value) {
        _totalHitPoint += step.HitPoint;
        _calculatedValue.push_back({_totalHitPoint, step.PickableSpawnCount});
    }
}

// Gives -1 when no step is complete, so the caller's loop starts at step 0.
int HitPointThreshold::LastStepAtMost(int hitPoint) const {
    int last = -1;
    for (int i = 0; i < static_cast<int>(_calculatedValue.size()); ++i)
        if (_calculatedValue[i].HitPoint <= hitPoint) last = i;
    return last;
}

// Steps of 10 hit points each with 1 and 2 items total 10 and 20: from 5 to 20 covers both and
// gives 3, from 10 to 15 gives 0.
int HitPointThreshold::GetOutputCount(int from, int to) const {
    int count = 0;
    for (int i = LastStepAtMost(from) + 1; i <= LastStepAtMost(to); ++i)
        count += _calculatedValue[i].PickableSpawnCount;
    return count;
}

void from_json(const eng::Json& json, HitPointThreshold& threshold) {
    threshold._value.clear();
    long long total = 0, count = 0;
    for (const auto& step : json) {
        Threshold t{step.at("hitPoint").get<int>(), step.at("count").get<int>()};
        if (t.HitPoint < 0 || t.PickableSpawnCount < 0)
            throw std::runtime_error("a negative hit point or count");
        total += t.HitPoint;
        count += t.PickableSpawnCount;
        if (total > std::numeric_limits<int>::max() || count > std::numeric_limits<int>::max())
            throw std::runtime_error("hit points or counts adding up beyond int");
        threshold._value.push_back(t);
    }
    threshold.Initialize();
}

}  // namespace TolvaneEngine
