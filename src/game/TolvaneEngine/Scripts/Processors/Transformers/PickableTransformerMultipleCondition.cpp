#include "game/TolvaneEngine/Scripts/Processors/Transformers/PickableTransformerMultipleCondition.h"

#include "engine/core/GameObject.h"
#include "game/TolvaneEngine/Scripts/Experimental/EditorOnlyDebugger.h"
#include "game/TolvaneEngine/Scripts/Helpers/TolvaneHelper.h"
#include "game/TolvaneEngine/Scripts/Helpers/TweenHelper.h"
#include "game/TolvaneEngine/Scripts/Pools/PickablePool.h"

namespace TolvaneEngine {

void PickableTransformerMultipleCondition::Awake() {
    _neededResources.clear();
    if (!_multipleConditionDefinition || !Ruleset()) {
        EditorOnlyDebugger::LogError(gameObject().name() + " has no recipe");
        return;
    }
    for (const auto& input : Ruleset()->Inputs)
        _neededResources.emplace_back(input.PickableDefinition, input.Count);
}

int PickableTransformerMultipleCondition::Missing(const Definition& kind) const {
    for (const auto& [definition, missing] : _neededResources)
        if (definition == kind) return missing;
    return 0;
}

void PickableTransformerMultipleCondition::SetStockpilePoint(eng::Transform& stockpilePoint) {
    _spawnedPickables.Point = stockpilePoint.gameObject();
}

PickableTransformerMultipleCondition::Definition PickableTransformerMultipleCondition::ProductType() const {
    return _multipleConditionDefinition ? Ruleset()->Output.PickableDefinition : nullptr;
}

float PickableTransformerMultipleCondition::InventoryFeedingInterval() const {
    return _multipleConditionDefinition->InventoryFeedingInterval;
}

float PickableTransformerMultipleCondition::CollectingFromInventoryInterval() const {
    return _multipleConditionDefinition->CollectingFromInventoryInterval;
}

Pickable* PickableTransformerMultipleCondition::GetProduct() {
    return _spawnedPickables.Pop();
}

int PickableTransformerMultipleCondition::GetRequiredPickableDefinition(std::vector<Definition>& results) {
    results.clear();
    for (const auto& [definition, missing] : _neededResources)
        if (missing > 0) results.push_back(definition);
    return static_cast<int>(results.size());
}

bool PickableTransformerMultipleCondition::CollectFromInventory(Pickable& pickable) {
    auto needed =
        std::ranges::find(_neededResources, pickable.Definition(), &std::pair<Definition, int>::first);
    if (needed == _neededResources.end() || needed->second <= 0) return false;
    TweenHelper::JumpToDisappearIntoPool(pickable, transform().position(),
                                         _multipleConditionDefinition->JumpHeight, 1,
                                         _multipleConditionDefinition->JumpDuration);
    --needed->second;
    Collected.Invoke(needed->first, needed->second);
    if (needed->second <= 0) Produce();
    return true;
}

void PickableTransformerMultipleCondition::Produce() {
    for (const auto& [definition, missing] : _neededResources)
        if (missing > 0) return;
    const auto& output = Ruleset()->Output;
    eng::Transform& point = _spawnedPickables.PointOr(*this);
    for (int i = 0; i < output.Count; ++i) {
        Pickable* product =
            output.PickableDefinition->Pool ? output.PickableDefinition->Pool->TakeFromPool() : nullptr;
        if (!product) continue;
        product->transform().SetPosition(transform().position());
        const eng::Vector3 slot = point.TransformPoint(TolvaneHelper::GetPoint(
            _spawnedPickables.Count(), _multipleConditionDefinition->RowColumnHeight));
        TweenHelper::Jump(product->transform(), slot, _multipleConditionDefinition->JumpDuration);
        _spawnedPickables.Push(*product);
    }
    for (size_t i = 0; i < _neededResources.size(); ++i)
        _neededResources[i].second = Ruleset()->Inputs[i].Count;
    Produced.Invoke();
}

}  // namespace TolvaneEngine
