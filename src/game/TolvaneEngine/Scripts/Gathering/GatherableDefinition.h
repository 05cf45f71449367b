#pragma once
#include <memory>
#include <string>

#include "engine/assets/Json.h"
#include "game/TolvaneEngine/Scripts/Gathering/GatherableReward.h"
#include "game/TolvaneEngine/Scripts/Gathering/HitPointThreshold.h"
#include "game/TolvaneEngine/Scripts/TweenFeedbacks/TweenFeedback.h"

namespace TolvaneEngine {

// A kind of resource node: its steps, what it drops and how it vanishes and grows back.
struct GatherableDefinition {
    std::string name;
    HitPointThreshold HitPoints;
    std::shared_ptr<PickablePool> GatheringOutputPickablePool;
    float DisappearingDuration = 0.5f;
    float ReappearDuration = 1;
    float IdleDuration = 3;
    bool UseFeedbacks = false;
    std::shared_ptr<TweenFeedback> PickableSpawnedFeedback;
    std::shared_ptr<TweenFeedback> TakeHitFeedback;

    int MaxHitPoint() const { return HitPoints.GetMaxHitPoint(); }
    // Whether going from `currentHitPoint` to `newHitPoint` damage drops anything, and what.
    bool Gather(int currentHitPoint, int newHitPoint, GatherableReward& reward) const;
};

// {"hitPoints": [...], "pool": "Tolvane/Pools/LogPool", "disappearingDuration": 0.5,
//  "reappearDuration": 1, "idleDuration": 3, "useFeedbacks": true,
//  "spawnedFeedback": {"type": "punch", "duration": 0.3, "scale": [0.3, 0.3, 0.3]},
//  "hitFeedback": {"type": "shake", "duration": 0.2, "scale": [0.1, 0.1, 0.1]}}
void from_json(const eng::Json& json, GatherableDefinition& definition);

}  // namespace TolvaneEngine
