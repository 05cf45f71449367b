#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "game/TolvaneEngine/Scripts/Interactables/IInventoryCollector.h"
#include "game/TolvaneEngine/Scripts/Interactables/IPickableProvider.h"
#include "game/TolvaneEngine/Scripts/Processors/IUpgradable.h"
#include "game/TolvaneEngine/Scripts/Processors/PickablePile.h"
#include "game/TolvaneEngine/Scripts/Processors/Transformers/StockpilerDefinition.h"

namespace TolvaneEngine {

// A machine that piles up one kind of input and turns it, one item per period, into a pile of
// products.
class PickableTransformerStockpiler : public eng::Component,
                                      public IUpgradable,
                                      public IInventoryCollector,
                                      public IPickableProvider {
public:
    using Definition = std::shared_ptr<PickableDefinition>;

    std::shared_ptr<StockpilerDefinition> _stockpilerDefinition;
    eng::Ref<eng::GameObject> _unmodifiedStockpilePoint;
    float _currentModifiedItemTimer = 0;
    int _workSpeedMultiplier = 0;

    int InputCount() const { return _unmodifiedPickables.Count(); }
    int ProductCount() const { return _modifiedPickables.Count(); }

    void Update() override;

    void Upgrade() override { ++_workSpeedMultiplier; }
    int GetRequiredPickableDefinition(std::vector<Definition>& results) override;
    bool CollectFromInventory(Pickable& pickable) override;
    float CollectingFromInventoryInterval() const override;
    void SetStockpilePoint(eng::Transform& stockpilePoint) override;
    Definition ProductType() const override;
    float InventoryFeedingInterval() const override;
    Pickable* GetProduct() override;

private:
    bool IsInputFull() const;

    PickablePile _unmodifiedPickables;
    PickablePile _modifiedPickables;
};

}  // namespace TolvaneEngine
