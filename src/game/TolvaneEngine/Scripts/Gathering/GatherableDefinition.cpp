/*
 * Reads a node's definition from JSON and works out the reward for a stretch of damage. from_json
 * resolves the pool and builds the optional tweens through FeedbackFrom; a missing pool, an
 * unknown feedback type or a malformed scale throws. Gather leaves the step arithmetic to
 * HitPoints and pairs the resulting count with the pool.
 */
#include "game/TolvaneEngine/Scripts/Gathering/GatherableDefinition.h"

#include <stdexcept>

#include "game/TolvaneEngine/Scripts/Helpers/RequiredAsset.h"
#include "game/TolvaneEngine/Scripts/TweenFeedbacks/PunchScaleFeedback.h"
#include "game/TolvaneEngine/Scripts/TweenFeedbacks/ShakeScaleFeedback.h"

namespace TolvaneEngine {

namespace {

std::shared_ptr<TweenFeedback> FeedbackFrom(const eng::Json& json) {
    const std::string type = json.at("type").get<std::string>();
    const auto scale = json.value("scale", std::vector<float>{0.3f, 0.3f, 0.3f});
    // The three components are read by index below, so a list of another length is refused here.
    if (scale.size() != 3) throw std::runtime_error("a feedback scale needs three values");
    std::shared_ptr<TweenFeedback> feedback;
    if (type == "punch") {
        auto punch = std::make_shared<PunchScaleFeedback>();
        punch->_targetScale = {scale[0], scale[1], scale[2]};
        feedback = punch;
    } else if (type == "shake") {
        auto shake = std::make_shared<ShakeScaleFeedback>();
        shake->_targetScale = {scale[0], scale[1], scale[2]};
        feedback = shake;
    } else {
        throw std::runtime_error("unknown feedback " + type);
    }
    feedback->Duration = json.value("duration", 0.5f);
    return feedback;
}

}  // namespace

bool GatherableDefinition::Gather(int currentHitPoint, int newHitPoint, GatherableReward& reward) const {
    const int count = HitPoints.GetOutputCount(currentHitPoint, newHitPoint);
    // A count of 0 still overwrites the reward with a null pool and amount 0, so nothing from an
    // earlier call survives.
    reward = count != 0 ? GatherableReward{GatheringOutputPickablePool, count} : GatherableReward{};
    return count != 0;
}

void from_json(const eng::Json& json, GatherableDefinition& definition) {
    definition.HitPoints = json.at("hitPoints").get<HitPointThreshold>();
    definition.GatheringOutputPickablePool = RequiredAsset<PickablePool>(json, "pool");
    definition.DisappearingDuration = json.value("disappearingDuration", 0.5f);
    definition.ReappearDuration = json.value("reappearDuration", 1.0f);
    definition.IdleDuration = json.value("idleDuration", 3.0f);
    definition.UseFeedbacks = json.value("useFeedbacks", false);
    // An absent key leaves the pointer as it was, null in a fresh definition, and GatherableSource
    // then plays nothing.
    if (json.contains("spawnedFeedback"))
        definition.PickableSpawnedFeedback = FeedbackFrom(json["spawnedFeedback"]);
    if (json.contains("hitFeedback")) definition.TakeHitFeedback = FeedbackFrom(json["hitFeedback"]);
}

}  // namespace TolvaneEngine
