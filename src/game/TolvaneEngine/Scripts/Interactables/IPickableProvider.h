#pragma once
#include <memory>

#include "engine/core/Transform.h"
#include "game/TolvaneEngine/Scripts/Pickables/Pickable.h"

namespace TolvaneEngine {

// A machine whose products a feeding zone hands to carriers; the zone is where it piles them.
class IPickableProvider {
public:
    virtual ~IPickableProvider() = default;
    virtual void SetStockpilePoint(eng::Transform& stockpilePoint) = 0;
    virtual std::shared_ptr<PickableDefinition> ProductType() const = 0;
    virtual float InventoryFeedingInterval() const = 0;
    // The top of the product pile, or null when it is empty.
    virtual Pickable* GetProduct() = 0;
};

}  // namespace TolvaneEngine
