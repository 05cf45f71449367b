#pragma once
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "game/TolvaneEngine/Scripts/Pickables/PickableDefinition.h"

namespace TolvaneEngine {

class PickablePool;

// Pays out of a resource at once and now and then throws one of its items to where it is paid.
class ResourceSpender : public eng::Component {
public:
    static constexpr int VISUAL_FEEDBACK_SPAWN_RATE_MAX = 40;

    std::vector<std::shared_ptr<PickablePool>> _spendablePickables;
    int _visualFeedbackSpawnRate = 20;  // 0..40: an item every (41 - rate) payments
    float _jumpHeight = 1.5f;
    float _jumpDuration = 0.4f;

    void Awake() override;
    // Takes up to `amount` from the definition's variable, never below 0; returns what it took.
    // A negative amount is refused.
    int Spend(const std::shared_ptr<PickableDefinition>& pickableDefinition, int amount,
              eng::Transform& moneyTargetPoint);

private:
    void Throw(const std::shared_ptr<PickableDefinition>& definition, eng::Transform& target);

    std::map<std::shared_ptr<PickableDefinition>, std::shared_ptr<PickablePool>> _spendableResources;
    int _spawnCount = 0;
};

}  // namespace TolvaneEngine
