/*
 * Binds a recipe machine to the displays for its inputs and its output. The lookup from item kind
 * to display and the two subscription handles are kept here so that reports of missing inputs and
 * of production can be routed.
 */
#pragma once
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/TolvaneEngine/Scripts/Monitors/ConditionMonitorEntity.h"
#include "game/TolvaneEngine/Scripts/Processors/Transformers/PickableTransformerMultipleCondition.h"

namespace TolvaneEngine {

// Shows how many of each input a recipe machine still misses, and what it makes.
class MultipleConditionMonitor : public eng::Component {
public:
    eng::Ref<PickableTransformerMultipleCondition> _pickableTransformerMultipleCondition;
    std::vector<eng::Ref<ConditionMonitorEntity>> _inputs;
    eng::Ref<ConditionMonitorEntity> _output;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCollected(const std::shared_ptr<PickableDefinition>& kind, int missing);
    void OnProduced();

    // Keys compare by shared pointer, so a kind finds its display only through the same definition
    // object, not through an equal name.
    std::map<std::shared_ptr<PickableDefinition>, eng::Ref<ConditionMonitorEntity>> _pickableMonitors;
    eng::Event<std::shared_ptr<PickableDefinition>, int>::Handle collectedHandle_ = 0;
    eng::Event<>::Handle producedHandle_ = 0;
};

}  // namespace TolvaneEngine
