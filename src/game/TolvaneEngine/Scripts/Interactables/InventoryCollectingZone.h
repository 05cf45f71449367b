#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/TolvaneEngine/Scripts/Interactables/CarriersInside.h"
#include "game/TolvaneEngine/Scripts/Interactables/IInventoryCollector.h"

namespace TolvaneEngine {

// Takes from every carrier inside, one item per interval, what its machine asks for, moving or not.
// The interval's timer is the zone's, shared by all inside, and starts over when one leaves.
class InventoryCollectingZone : public eng::Component {
public:
    eng::Ref<eng::GameObject> _iCollectableByInventory;
    float _collectingTimer = 0;
    float _collectingIntervalInSeconds = 0;

    bool IsInert() const { return _inventoryCollector == nullptr; }
    int CarrierCount() const { return _carriers.Count(); }

    void Awake() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;
    void OnTriggerExit(eng::Collider& other) override;

private:
    void Collect(InventoryManager& carrier);

    IInventoryCollector* _inventoryCollector = nullptr;
    eng::Ref<eng::Component> _collectorComponent;
    std::vector<std::shared_ptr<PickableDefinition>> _results;  // grows to fit any request
    CarriersInside _carriers;
};

}  // namespace TolvaneEngine
