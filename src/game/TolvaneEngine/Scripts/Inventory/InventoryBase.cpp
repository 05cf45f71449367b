#include "game/TolvaneEngine/Scripts/Inventory/InventoryBase.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "game/TolvaneEngine/Scripts/Experimental/EditorOnlyDebugger.h"

namespace TolvaneEngine {

bool InventoryBase::AddPickable(Pickable& pickable) {
    if (IsCapacityFull()) {
        EditorOnlyDebugger::LogError("inventory is full; " + pickable.gameObject().name() + " is not added");
        return false;
    }
    MovePickable(pickable);
    Pickables.emplace_back(pickable);
    PickableAdded.Invoke(pickable.Definition());
    return true;
}

void InventoryBase::TakePickable(Pickable& pickable) {
    OnPickableRemoving(pickable);
    std::erase(Pickables, eng::Ref<Pickable>(pickable));
    pickable.transform().SetParent(nullptr, true);
    pickable.gameObject().SetActive(true);
    PickableRemoved.Invoke(pickable.Definition());
}

bool InventoryBase::TryTakePickable(const Definition& definition, Pickable*& pickable) {
    for (auto it = Pickables.rbegin(); it != Pickables.rend(); ++it) {
        if (*it && (*it)->Definition() == definition) {
            pickable = it->get();
            TakePickable(*pickable);
            return true;
        }
    }
    pickable = nullptr;
    return false;
}

bool InventoryBase::ContainsPickable(const Definition& definition) const {
    return std::ranges::any_of(
        Pickables, [&](const eng::Ref<Pickable>& p) { return p && p->Definition() == definition; });
}

bool InventoryBase::TakeRandomSellablePickable(Pickable*& pickable) {
    pickable = nullptr;
    if (IsEmpty()) return false;
    Pickable* drawn = Pickables[static_cast<size_t>(eng::Random::Range(0, Count()))].get();
    if (!drawn || !drawn->Definition() || !drawn->Definition()->Sellable) return false;
    pickable = drawn;
    TakePickable(*pickable);
    return true;
}

}  // namespace TolvaneEngine
