/*
 * Shows a recipe as a set of lines: how many of each input are still missing, and the output with
 * its count. Awake finds the transformer and pairs lines with inputs, OnEnable subscribes to it,
 * and from then on Collected rewrites one line and Produced puts the input lines back to their
 * full counts.
 */
#include "game/TolvaneEngine/Scripts/Monitors/MultipleConditionMonitor.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace TolvaneEngine {

void MultipleConditionMonitor::Awake() {
    // A transformer set beforehand wins over the one looked up through the parents.
    if (!_pickableTransformerMultipleCondition)
        if (auto* found = gameObject().GetComponentInParent<PickableTransformerMultipleCondition>())
            _pickableTransformerMultipleCondition = *found;
    if (!_pickableTransformerMultipleCondition ||
        !_pickableTransformerMultipleCondition->_multipleConditionDefinition)
        return;
    const auto& ruleset = _pickableTransformerMultipleCondition->Ruleset();
    // More lines than inputs is refused as well as fewer; nothing is bound then, and the output
    // line is not filled either.
    if (_inputs.size() != ruleset->Inputs.size()) {
        eng::Log::Warning(
            gameObject().name() +
            ": Not enough text fields to monitor! Add new text fields so monitor can show them");
        return;
    }
    for (size_t i = 0; i < _inputs.size(); ++i) {
        const auto& input = ruleset->Inputs[i];
        // Lines pair with inputs by position. Should two inputs share a kind, the later line takes
        // the entry and the earlier keeps its starting text.
        _pickableMonitors[input.PickableDefinition] = _inputs[i];
        if (_inputs[i]) _inputs[i]->Initialize(input.PickableDefinition->Sprite, std::to_string(input.Count));
    }
    if (_output)
        _output->Initialize(ruleset->Output.PickableDefinition->Sprite,
                            std::to_string(ruleset->Output.Count));
}

void MultipleConditionMonitor::OnEnable() {
    if (!_pickableTransformerMultipleCondition) return;
    collectedHandle_ = _pickableTransformerMultipleCondition->Collected +=
        [this](std::shared_ptr<PickableDefinition> kind, int missing) { OnCollected(kind, missing); };
    producedHandle_ = _pickableTransformerMultipleCondition->Produced += [this] { OnProduced(); };
}

void MultipleConditionMonitor::OnDisable() {
    if (!_pickableTransformerMultipleCondition) return;
    _pickableTransformerMultipleCondition->Collected -= collectedHandle_;
    _pickableTransformerMultipleCondition->Produced -= producedHandle_;
}

void MultipleConditionMonitor::OnCollected(const std::shared_ptr<PickableDefinition>& kind, int missing) {
    // Unbound (the warning case), the map is empty and nothing is shown.
    auto entity = _pickableMonitors.find(kind);
    if (entity != _pickableMonitors.end() && entity->second) entity->second->SetText(std::to_string(missing));
}

void MultipleConditionMonitor::OnProduced() {
    // Also keeps Ruleset() from being used when Awake stopped for want of a definition.
    if (_pickableMonitors.empty()) return;
    for (const auto& input : _pickableTransformerMultipleCondition->Ruleset()->Inputs)
        if (auto& entity = _pickableMonitors[input.PickableDefinition])
            entity->SetText(std::to_string(input.Count));
}

}  // namespace TolvaneEngine
