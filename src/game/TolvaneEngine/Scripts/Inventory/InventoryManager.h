#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "game/TolvaneEngine/Scripts/Actors/AlwaysEnableInteraction.h"
#include "game/TolvaneEngine/Scripts/Interactables/IInteractor.h"
#include "game/TolvaneEngine/Scripts/Inventory/InventoryInvisible.h"
#include "game/TolvaneEngine/Scripts/Inventory/InventoryVisible.h"

namespace TolvaneEngine {

// What a carrier holds: visible kinds in its stack, the others in its invisible store. Each kind's
// counter follows what is held, also while the manager is disabled.
class InventoryManager : public eng::Component {
public:
    using Definition = InventoryBase::Definition;

    InventoryInvisible _inventoryInvisible;
    InventoryVisible _inventoryVisible;

    void Awake() override;
    void OnDestroy() override;

    bool IsInteractable() const { return _interactor && _interactor->IsInteractable(); }
    // False, logged, when the part of its kind is full.
    bool AddPickable(Pickable& pickable);
    bool CanTakePickable(const Definition& definition) const;
    bool TakePickable(const Definition& definition, Pickable*& pickable);
    bool ContainsPickable(const Definition& definition) const;
    bool TakeRandomPickable(Pickable*& pickable);
    bool TakeRandomInvisiblePickable(Pickable*& pickable);
    bool TakeRandomVisiblePickable(Pickable*& pickable);
    void OnPickableAdded(const Definition& definition);
    void OnPickableRemoved(const Definition& definition);

private:
    InventoryBase& PartOf(const Definition& definition);
    const InventoryBase& PartOf(const Definition& definition) const;

    IInteractor* _interactor = nullptr;
    std::unique_ptr<AlwaysEnableInteraction> ownInteractor_;
    int handles_[4] = {};
};

}  // namespace TolvaneEngine
