#pragma once
#include "game/TolvaneEngine/Scripts/Inventory/InventoryBase.h"
#include "game/TolvaneEngine/Scripts/Processors/RowColumnHeight.h"

namespace TolvaneEngine {

// The stack a carrier shows: each item in the next slot of the grid.
class InventoryVisible : public InventoryBase {
public:
    RowColumnHeight _rowColumnHeight;

    void MovePickable(Pickable& pickable) override;
    bool IsCapacityFull() const override { return Count() >= _rowColumnHeight.GetCapacity(); }
    // The items above close the gap, each moving to the slot it now has.
    void OnPickableRemoving(Pickable& pickable) override;
};

}  // namespace TolvaneEngine
