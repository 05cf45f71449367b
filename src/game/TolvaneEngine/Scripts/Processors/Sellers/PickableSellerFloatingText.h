#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "game/TolvaneEngine/Scripts/Interactables/IInventoryCollector.h"
#include "game/TolvaneEngine/Scripts/Processors/Sellers/SellerFloatingTextDefinition.h"

namespace TolvaneEngine {

// Buys every item handed to it: the item jumps in, its value is credited and shown as a number.
class PickableSellerFloatingText : public eng::Component, public IInventoryCollector {
public:
    using Definition = std::shared_ptr<PickableDefinition>;

    std::shared_ptr<SellerFloatingTextDefinition> _definition;
    eng::Ref<eng::Camera> _camera;

    void Awake() override;

    int GetRequiredPickableDefinition(std::vector<Definition>& results) override;
    bool CollectFromInventory(Pickable& pickable) override;
    float CollectingFromInventoryInterval() const override;

private:
    void Sell(Pickable& pickable);
};

}  // namespace TolvaneEngine
