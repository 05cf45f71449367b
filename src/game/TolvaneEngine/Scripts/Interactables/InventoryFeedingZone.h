#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/TolvaneEngine/Scripts/Interactables/CarriersInside.h"
#include "game/TolvaneEngine/Scripts/Interactables/IPickableProvider.h"

namespace TolvaneEngine {

// Hands a machine's products, one per interval, to every carrier standing inside with room; the
// machine piles them here. The interval's timer is the zone's, shared by all inside.
class InventoryFeedingZone : public eng::Component {
public:
    eng::Ref<eng::GameObject> _providerObject;
    float _feedingTimer = 0;
    float _feedingIntervalInSeconds = 0;

    bool IsInert() const { return _pickableProvider == nullptr; }
    int CarrierCount() const { return _carriers.Count(); }

    void Awake() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;
    void OnTriggerExit(eng::Collider& other) override;

private:
    void Feed(InventoryManager& carrier);

    IPickableProvider* _pickableProvider = nullptr;
    eng::Ref<eng::Component> _providerComponent;  // reads null once the provider is destroyed
    CarriersInside _carriers;
};

}  // namespace TolvaneEngine
