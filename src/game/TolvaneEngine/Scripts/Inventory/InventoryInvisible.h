#pragma once
#include "game/TolvaneEngine/Scripts/Inventory/InventoryBase.h"

namespace TolvaneEngine {

// The store of kinds that are counted but not shown: each item flies into the stacking point and hides.
class InventoryInvisible : public InventoryBase {
public:
    int _capacity = 0;

    void MovePickable(Pickable& pickable) override;
    bool IsCapacityFull() const override { return Count() >= _capacity; }
    // An item taken out while it still flies in stops there, and is not hidden afterwards.
    void OnPickableRemoving(Pickable& pickable) override;
};

}  // namespace TolvaneEngine
