#include "game/TolvaneEngine/Scripts/Interactables/CarriersInside.h"

#include <algorithm>

namespace TolvaneEngine {

InventoryManager* CarriersInside::Enter(eng::Collider& other) {
    auto* carrier = other.gameObject().GetComponent<InventoryManager>();
    if (!carrier) return nullptr;
    auto found = std::ranges::find(_carriers, eng::Ref<InventoryManager>(*carrier), &Entry::carrier);
    if (found != _carriers.end()) {
        ++found->colliders;
        return nullptr;
    }
    _carriers.push_back({*carrier, 1});
    return carrier;
}

InventoryManager* CarriersInside::Exit(eng::Collider& other) {
    auto* carrier = other.gameObject().GetComponent<InventoryManager>();
    if (!carrier) return nullptr;
    auto found = std::ranges::find(_carriers, eng::Ref<InventoryManager>(*carrier), &Entry::carrier);
    if (found == _carriers.end() || --found->colliders > 0) return nullptr;
    _carriers.erase(found);
    return carrier;
}

std::vector<eng::Ref<InventoryManager>>& CarriersInside::Alive() {
    std::erase_if(_carriers, [](const Entry& entry) { return !entry.carrier; });
    _alive.clear();
    for (const Entry& entry : _carriers) _alive.push_back(entry.carrier);
    return _alive;
}

}  // namespace TolvaneEngine
