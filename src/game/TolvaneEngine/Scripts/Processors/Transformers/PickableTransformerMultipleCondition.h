#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/TolvaneEngine/Scripts/Interactables/IInventoryCollector.h"
#include "game/TolvaneEngine/Scripts/Interactables/IPickableProvider.h"
#include "game/TolvaneEngine/Scripts/Processors/PickablePile.h"
#include "game/TolvaneEngine/Scripts/Processors/Transformers/MultipleConditionDefinition.h"

namespace TolvaneEngine {

// A machine that takes a recipe's inputs and, the moment the last one arrives, piles its products.
class PickableTransformerMultipleCondition : public eng::Component,
                                             public IPickableProvider,
                                             public IInventoryCollector {
public:
    using Definition = std::shared_ptr<PickableDefinition>;

    eng::Event<Definition, int> Collected;  // the kind and how many of it are still missing
    eng::Event<> Produced;
    std::shared_ptr<MultipleConditionDefinition> _multipleConditionDefinition;

    const std::shared_ptr<MultipleConditionRuleset>& Ruleset() const {
        return _multipleConditionDefinition->Ruleset;
    }
    // The count still missing of an input kind; 0 for a kind the recipe does not use.
    int Missing(const Definition& kind) const;
    int ProductCount() const { return _spawnedPickables.Count(); }

    void Awake() override;

    void SetStockpilePoint(eng::Transform& stockpilePoint) override;
    Definition ProductType() const override;
    float InventoryFeedingInterval() const override;
    Pickable* GetProduct() override;
    int GetRequiredPickableDefinition(std::vector<Definition>& results) override;
    bool CollectFromInventory(Pickable& pickable) override;
    float CollectingFromInventoryInterval() const override;

private:
    void Produce();

    std::vector<std::pair<Definition, int>> _neededResources;
    PickablePile _spawnedPickables;
};

}  // namespace TolvaneEngine
