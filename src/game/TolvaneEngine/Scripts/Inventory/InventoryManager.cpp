/*
 * Splits a carrier's holdings over two parts by the Visible flag of a kind and forwards each
 * request to the part concerned. Both parts report additions and removals through their events,
 * which Awake ties to the handlers that step the kind's counter up or down, so the counting needs
 * Awake to have run first. Whether the carrier may interact is asked of a sibling component, and
 * of the requests here only CanTakePickable puts that question.
 */
#include "game/TolvaneEngine/Scripts/Inventory/InventoryManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace TolvaneEngine {

void InventoryManager::Awake() {
    // The interface is found by dynamic_cast, and the first component in order that implements it
    // wins.
    for (const auto& component : gameObject().components()) {
        if (auto* interactor = dynamic_cast<IInteractor*>(component.get())) {
            _interactor = interactor;
            break;
        }
    }
    // With no such component the manager owns a fallback, so _interactor is set once Awake is
    // done.
    if (!_interactor) {
        ownInteractor_ = std::make_unique<AlwaysEnableInteraction>();
        _interactor = ownInteractor_.get();
    }
    // Counted from waking on, not only while enabled, so a counter never drifts from the holdings.
    auto added = [this](Definition d) { OnPickableAdded(d); };
    auto removed = [this](Definition d) { OnPickableRemoved(d); };
    handles_[0] = _inventoryVisible.PickableAdded += added;
    handles_[1] = _inventoryVisible.PickableRemoved += removed;
    handles_[2] = _inventoryInvisible.PickableAdded += added;
    handles_[3] = _inventoryInvisible.PickableRemoved += removed;
}

void InventoryManager::OnDestroy() {
    _inventoryVisible.PickableAdded -= handles_[0];
    _inventoryVisible.PickableRemoved -= handles_[1];
    _inventoryInvisible.PickableAdded -= handles_[2];
    _inventoryInvisible.PickableRemoved -= handles_[3];
}

InventoryBase& InventoryManager::PartOf(const Definition& definition) {
    // A null definition falls through to the visible part.
    if (definition && !definition->Visible) return _inventoryInvisible;
    return _inventoryVisible;
}

const InventoryBase& InventoryManager::PartOf(const Definition& definition) const {
    if (definition && !definition->Visible) return _inventoryInvisible;
    return _inventoryVisible;
}

bool InventoryManager::AddPickable(Pickable& pickable) {
    return PartOf(pickable.Definition()).AddPickable(pickable);
}

bool InventoryManager::CanTakePickable(const Definition& definition) const {
    return IsInteractable() && PartOf(definition).CanTakePickable();
}

bool InventoryManager::TakePickable(const Definition& definition, Pickable*& pickable) {
    return PartOf(definition).TryTakePickable(definition, pickable);
}

bool InventoryManager::ContainsPickable(const Definition& definition) const {
    return PartOf(definition).ContainsPickable(definition);
}

bool InventoryManager::TakeRandomPickable(Pickable*& pickable) {
    pickable = nullptr;
    const bool invisible = !_inventoryInvisible.IsEmpty(), visible = !_inventoryVisible.IsEmpty();
    if (!invisible && !visible) return false;
    // A coin toss picks the part, whatever the counts: with 9 hidden items and 1 shown, the shown
    // one is drawn about half the time. A failed draw is not retried in the other part.
    if (invisible && visible)
        return eng::Random::value() > 0.5f ? TakeRandomInvisiblePickable(pickable)
                                           : TakeRandomVisiblePickable(pickable);
    return invisible ? TakeRandomInvisiblePickable(pickable) : TakeRandomVisiblePickable(pickable);
}

bool InventoryManager::TakeRandomInvisiblePickable(Pickable*& pickable) {
    return _inventoryInvisible.TakeRandomSellablePickable(pickable);
}

bool InventoryManager::TakeRandomVisiblePickable(Pickable*& pickable) {
    return _inventoryVisible.TakeRandomSellablePickable(pickable);
}

void InventoryManager::OnPickableAdded(const Definition& definition) {
    // Kinds without a Variable are held but not counted.
    if (definition && definition->Variable)
        definition->Variable->SetRuntimeValue(definition->Variable->RuntimeValue() + 1);
}

void InventoryManager::OnPickableRemoved(const Definition& definition) {
    if (definition && definition->Variable)
        definition->Variable->SetRuntimeValue(definition->Variable->RuntimeValue() - 1);
}

}  // namespace TolvaneEngine
