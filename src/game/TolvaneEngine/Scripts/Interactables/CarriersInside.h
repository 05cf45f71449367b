#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "game/TolvaneEngine/Scripts/Inventory/InventoryManager.h"

namespace TolvaneEngine {

// The inventories standing in an item zone, one entry each however many colliders they bring in.
class CarriersInside {
public:
    // The carrier whose collider entered, when it was not inside yet.
    InventoryManager* Enter(eng::Collider& other);
    // The carrier whose last collider left.
    InventoryManager* Exit(eng::Collider& other);
    // The carriers still alive, in the order they came in.
    std::vector<eng::Ref<InventoryManager>>& Alive();
    int Count() const { return static_cast<int>(_carriers.size()); }

private:
    struct Entry {
        eng::Ref<InventoryManager> carrier;
        int colliders = 0;
    };
    std::vector<Entry> _carriers;
    std::vector<eng::Ref<InventoryManager>> _alive;
};

}  // namespace TolvaneEngine
