#include "game/TolvaneEngine/Scripts/Processors/Transformers/PickableTransformerStockpiler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/TolvaneEngine/Scripts/Experimental/EditorOnlyDebugger.h"
#include "game/TolvaneEngine/Scripts/Helpers/TolvaneHelper.h"
#include "game/TolvaneEngine/Scripts/Helpers/TweenHelper.h"
#include "game/TolvaneEngine/Scripts/Pools/PickablePool.h"

namespace TolvaneEngine {

namespace {

void PileOnto(PickablePile& pile, eng::Transform& point, Pickable& item,
              const StockpilerDefinition& definition) {
    const eng::Vector3 slot =
        point.TransformPoint(TolvaneHelper::GetPoint(pile.Count(), definition.RowColumnHeight));
    TweenHelper::Jump(item.transform(), slot, definition.JumpHeight, 1, definition.JumpDuration);
    pile.Push(item);
}

}  // namespace

bool PickableTransformerStockpiler::IsInputFull() const {
    return _unmodifiedPickables.Count() >= _stockpilerDefinition->RowColumnHeight.GetCapacity();
}

int PickableTransformerStockpiler::GetRequiredPickableDefinition(std::vector<Definition>& results) {
    results.clear();
    if (IsInputFull()) return 0;
    results.push_back(_stockpilerDefinition->Ruleset->Input);
    return 1;
}

bool PickableTransformerStockpiler::CollectFromInventory(Pickable& pickable) {
    if (pickable.Definition() != _stockpilerDefinition->Ruleset->Input || IsInputFull()) return false;
    _unmodifiedPickables.Point = _unmodifiedStockpilePoint;
    PileOnto(_unmodifiedPickables, _unmodifiedPickables.PointOr(*this), pickable, *_stockpilerDefinition);
    return true;
}

void PickableTransformerStockpiler::Update() {
    if (_unmodifiedPickables.IsEmpty()) return;
    const float period =
        _stockpilerDefinition->ModifyingDurationPerItem / static_cast<float>(_workSpeedMultiplier + 1);
    if (_currentModifiedItemTimer < period) {
        _currentModifiedItemTimer += eng::Time::deltaTime;
        return;
    }
    _currentModifiedItemTimer = 0;
    const auto& output = _stockpilerDefinition->Ruleset->Output;
    Pickable* product = output->Pool ? output->Pool->TakeFromPool() : nullptr;
    if (!product) {
        EditorOnlyDebugger::LogError(gameObject().name() +
                                     " got no product from its pool; the period is skipped");
        return;
    }
    Pickable* input = _unmodifiedPickables.Pop();
    if (!input) {
        product->ReleaseToPool();
        return;
    }
    product->transform().SetPosition(input->transform().position());
    TweenHelper::DisappearSlowlyToPool(*input);
    PileOnto(_modifiedPickables, _modifiedPickables.PointOr(*this), *product, *_stockpilerDefinition);
}

float PickableTransformerStockpiler::CollectingFromInventoryInterval() const {
    return _stockpilerDefinition->CollectingFromInventoryInterval;
}

void PickableTransformerStockpiler::SetStockpilePoint(eng::Transform& stockpilePoint) {
    _modifiedPickables.Point = stockpilePoint.gameObject();
}

PickableTransformerStockpiler::Definition PickableTransformerStockpiler::ProductType() const {
    return _stockpilerDefinition->Ruleset->Output;
}

float PickableTransformerStockpiler::InventoryFeedingInterval() const {
    return _stockpilerDefinition->InventoryFeedingInterval;
}

Pickable* PickableTransformerStockpiler::GetProduct() {
    return _modifiedPickables.Pop();
}

}  // namespace TolvaneEngine
