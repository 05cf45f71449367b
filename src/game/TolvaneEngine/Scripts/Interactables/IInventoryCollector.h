#pragma once
#include <memory>
#include <vector>

#include "game/TolvaneEngine/Scripts/Pickables/Pickable.h"

namespace TolvaneEngine {

// A machine a collecting zone feeds from carriers' inventories.
class IInventoryCollector {
public:
    virtual ~IInventoryCollector() = default;
    // Replaces `results` with the kinds wanted now, in order; returns how many.
    virtual int GetRequiredPickableDefinition(std::vector<std::shared_ptr<PickableDefinition>>& results) = 0;
    // False when the item is not wanted (any more): the caller keeps it.
    virtual bool CollectFromInventory(Pickable& pickable) = 0;
    virtual float CollectingFromInventoryInterval() const = 0;
};

}  // namespace TolvaneEngine
