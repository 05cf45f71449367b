#include "game/TolvaneEngine/Scripts/Interactables/InventoryFeedingZone.h"

#include "engine/core/Time.h"
#include "game/TolvaneEngine/Scripts/Interactables/FindImplementation.h"

namespace TolvaneEngine {

void InventoryFeedingZone::Awake() {
    eng::Component* component = FindImplementation<IPickableProvider>(_providerObject.get());
    if (!component) {
        EditorOnlyDebugger::LogError((_providerObject ? _providerObject->name() : std::string("(none)")) +
                                     " doesn't have any ICollectable implementations. PLease attach a "
                                     "component that has ICollectable.");
        return;
    }
    _providerComponent = *component;
    _pickableProvider = dynamic_cast<IPickableProvider*>(component);
    _pickableProvider->SetStockpilePoint(transform());
    _feedingIntervalInSeconds = _pickableProvider->InventoryFeedingInterval();
}

void InventoryFeedingZone::OnTriggerEnter(eng::Collider& other) {
    if (_pickableProvider) _carriers.Enter(other);
}

void InventoryFeedingZone::OnTriggerExit(eng::Collider& other) {
    _carriers.Exit(other);
}

void InventoryFeedingZone::Update() {
    if (!_pickableProvider || !_providerComponent) return;
    for (auto& carrier : _carriers.Alive()) Feed(*carrier);
}

void InventoryFeedingZone::Feed(InventoryManager& carrier) {
    if (!carrier.CanTakePickable(_pickableProvider->ProductType())) return;
    if (_feedingTimer < _feedingIntervalInSeconds) {
        _feedingTimer += eng::Time::deltaTime;
        return;
    }
    if (Pickable* product = _pickableProvider->GetProduct()) {
        carrier.AddPickable(*product);
        _feedingTimer = 0;
    }
}

}  // namespace TolvaneEngine
