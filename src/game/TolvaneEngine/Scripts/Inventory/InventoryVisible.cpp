/*
 * Flies shown items into grid slots, an item's slot being its index in Pickables.
 */
#include "game/TolvaneEngine/Scripts/Inventory/InventoryVisible.h"

#include <algorithm>

#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "game/TolvaneEngine/Scripts/Helpers/TolvaneHelper.h"

namespace TolvaneEngine {

void InventoryVisible::MovePickable(Pickable& pickable) {
    // The item must not be in Pickables yet: with 3 held, slots 0 to 2 are taken and it goes to
    // slot 3.
    const eng::Vector3 target = TolvaneHelper::GetPoint(Count(), _rowColumnHeight);
    eng::Transform& item = pickable.transform();
    eng::Tweens::Kill(item);
    if (StackingPoint) item.SetParent(&StackingPoint->transform(), true);
    eng::Tween::LocalRotate(item, eng::Vector3(0), PickUpDuration);
    eng::Tween::LocalMove(item, target, PickUpDuration).SetEase(PickUpEase);
}

void InventoryVisible::OnPickableRemoving(Pickable& pickable) {
    auto removed = std::ranges::find(Pickables, eng::Ref<Pickable>(pickable));
    if (removed == Pickables.end()) return;
    for (auto it = removed + 1; it != Pickables.end(); ++it) {
        if (!*it) continue;
        // The removed item is still in the list here, hence the minus one: taking index 1 of 4
        // sends 2 and 3 to slots 1 and 2.
        const int newSlot = static_cast<int>(it - Pickables.begin()) - 1;
        eng::Transform& item = (*it)->transform();
        // A pick-up still under way would carry the item on to its old slot.
        eng::Tweens::Kill(item);
        eng::Tween::LocalMove(item, TolvaneHelper::GetPoint(newSlot, _rowColumnHeight), 0.1f);
        eng::Tween::LocalRotate(item, eng::Vector3(0), 0.1f);
    }
}

}  // namespace TolvaneEngine
