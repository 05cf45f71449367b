#pragma once
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "game/TolvaneEngine/Scripts/Pickables/Pickable.h"

namespace TolvaneEngine {

// One part of what a carrier holds: its items in the order added, under a stacking point.
class InventoryBase {
public:
    using Definition = std::shared_ptr<PickableDefinition>;

    virtual ~InventoryBase() = default;

    eng::Ref<eng::GameObject> StackingPoint;
    float PickUpDuration = 0.3f;
    eng::Ease PickUpEase = eng::Ease::OutCubic;
    std::vector<eng::Ref<Pickable>> Pickables;
    eng::Event<Definition> PickableAdded;
    eng::Event<Definition> PickableRemoved;

    int Count() const { return static_cast<int>(Pickables.size()); }
    bool IsEmpty() const { return Pickables.empty(); }
    bool CanTakePickable() const { return !IsCapacityFull(); }

    // Refuses, logged, when the part is full: nothing moves and nothing is counted.
    bool AddPickable(Pickable& pickable);
    void TakePickable(Pickable& pickable);
    // The most recently added item of the definition.
    bool TryTakePickable(const Definition& definition, Pickable*& pickable);
    bool ContainsPickable(const Definition& definition) const;
    // One uniform draw; fails when the item drawn may not be sold.
    bool TakeRandomSellablePickable(Pickable*& pickable);

    virtual void MovePickable(Pickable& pickable) = 0;
    virtual bool IsCapacityFull() const = 0;
    virtual void OnPickableRemoving(Pickable& /*pickable*/) {}
};

}  // namespace TolvaneEngine
