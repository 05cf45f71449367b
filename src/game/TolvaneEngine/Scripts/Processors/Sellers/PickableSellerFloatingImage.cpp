/*
 * Accepts items from an inventory, lets each jump to the seller, and sells it on landing. A sale
 * returns the item to its pool and hands its value, with the landing point on screen, to the
 * definition's animator. No income is credited in this class.
 */
#include "game/TolvaneEngine/Scripts/Processors/Sellers/PickableSellerFloatingImage.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/TolvaneEngine/Scripts/Experimental/EditorOnlyDebugger.h"
#include "game/TolvaneEngine/Scripts/Helpers/TweenHelper.h"

namespace TolvaneEngine {

void PickableSellerFloatingImage::Awake() {
    if (eng::Camera* camera = eng::Camera::main()) _camera = *camera;
}

int PickableSellerFloatingImage::GetRequiredPickableDefinition(std::vector<Definition>& results) {
    results = _definition->PickablesForSale;
    return static_cast<int>(results.size());
}

bool PickableSellerFloatingImage::CollectFromInventory(Pickable& pickable) {
    // The sale waits for the jump to end. Either object may be destroyed in the meantime, so the
    // callback holds refs and tests both.
    TweenHelper::Jump(
        pickable.transform(), transform().position(), _definition->JumpHeight, 1, _definition->JumpDuration,
        [seller = eng::Ref<PickableSellerFloatingImage>(*this), item = eng::Ref<Pickable>(pickable)] {
            if (seller && item) seller->Sell(*item);
        });
    // The item counts as taken at once, before it is sold.
    return true;
}

void PickableSellerFloatingImage::Sell(Pickable& pickable) {
    // Read before the release: a full pool destroys the item.
    const eng::Vector3 landed = pickable.transform().position();
    const int value = pickable.SellValue();
    const std::string kind = pickable.Definition() ? pickable.Definition()->name : "item";
    pickable.ReleaseToPool();
    // The camera may have been missing at Awake or destroyed since, so it is looked up again at
    // the sale.
    if (!_camera)
        if (eng::Camera* camera = eng::Camera::main()) _camera = *camera;
    // With no camera the zero position stands in, so the animator still receives the value.
    const eng::Vector3 screen = _camera ? _camera->WorldToScreenPoint(landed) : eng::Vector3(0);
    EditorOnlyDebugger::Log(gameObject().name() + " sold " + kind + " for " + std::to_string(value));
    if (_definition->FloatingImageResourceAnimator)
        _definition->FloatingImageResourceAnimator->Play(screen, value);
}

float PickableSellerFloatingImage::CollectingFromInventoryInterval() const {
    return _definition->CollectingFromInventoryInterval;
}

}  // namespace TolvaneEngine
