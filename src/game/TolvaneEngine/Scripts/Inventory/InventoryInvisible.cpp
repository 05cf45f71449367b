/*
 * Flies an item that is stored but not shown to the local origin of the stacking point and
 * deactivates it on arrival.
 */
#include "game/TolvaneEngine/Scripts/Inventory/InventoryInvisible.h"

#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

namespace TolvaneEngine {

void InventoryInvisible::MovePickable(Pickable& pickable) {
    eng::Transform& item = pickable.transform();
    eng::Tweens::Kill(item);
    if (StackingPoint) item.SetParent(&StackingPoint->transform(), true);
    eng::Tween::LocalRotate(item, eng::Vector3(0), PickUpDuration);
    eng::Tween::LocalMove(item, eng::Vector3(0), PickUpDuration)
        .SetEase(PickUpEase)
        .OnComplete([object = eng::Ref<eng::GameObject>(pickable.gameObject())] {
            // The callback keeps a Ref and tests it, since the item may be destroyed before it
            // arrives.
            if (object) object->SetActive(false);
        });
}

void InventoryInvisible::OnPickableRemoving(Pickable& pickable) {
    eng::Tweens::Kill(pickable.transform());
}

}  // namespace TolvaneEngine
