#include "game/TolvaneEngine/Scripts/Interactables/InventoryCollectingZone.h"

#include "engine/core/Time.h"
#include "game/TolvaneEngine/Scripts/Interactables/FindImplementation.h"

namespace TolvaneEngine {

void InventoryCollectingZone::Awake() {
    _results.reserve(10);
    eng::Component* component = FindImplementation<IInventoryCollector>(_iCollectableByInventory.get());
    if (!component) {
        EditorOnlyDebugger::LogError(gameObject().name() + ": Inventory Collector not found.");
        return;
    }
    _collectorComponent = *component;
    _inventoryCollector = dynamic_cast<IInventoryCollector*>(component);
    _collectingIntervalInSeconds = _inventoryCollector->CollectingFromInventoryInterval();
}

void InventoryCollectingZone::OnTriggerEnter(eng::Collider& other) {
    if (_inventoryCollector) _carriers.Enter(other);
}

void InventoryCollectingZone::OnTriggerExit(eng::Collider& other) {
    if (_carriers.Exit(other)) _collectingTimer = 0;
}

void InventoryCollectingZone::Update() {
    if (!_inventoryCollector || !_collectorComponent) return;
    for (auto& carrier : _carriers.Alive()) Collect(*carrier);
}

void InventoryCollectingZone::Collect(InventoryManager& carrier) {
    if (_collectingTimer < _collectingIntervalInSeconds) {
        _collectingTimer += eng::Time::deltaTime;
        return;
    }
    const int wanted = _inventoryCollector->GetRequiredPickableDefinition(_results);
    for (int i = 0; i < wanted; ++i) {
        if (!carrier.ContainsPickable(_results[i])) continue;
        Pickable* item = nullptr;
        if (!carrier.TakePickable(_results[i], item) || !item) continue;
        if (!_inventoryCollector->CollectFromInventory(*item)) {
            carrier.AddPickable(*item);  // no longer wanted: the carrier keeps it
            continue;
        }
        _collectingTimer = 0;
        return;
    }
}

}  // namespace TolvaneEngine
