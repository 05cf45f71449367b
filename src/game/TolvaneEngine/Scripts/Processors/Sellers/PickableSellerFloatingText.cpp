/*
 * Accepts items from an inventory, lets each jump to the seller, and sells it on landing. A sale
 * returns the item to its pool, adds its value to the income counter, and then shows the amount as
 * text. The counter does not depend on the text being shown.
 */
#include "game/TolvaneEngine/Scripts/Processors/Sellers/PickableSellerFloatingText.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/TolvaneEngine/Scripts/Experimental/EditorOnlyDebugger.h"
#include "game/TolvaneEngine/Scripts/Helpers/TweenHelper.h"

namespace TolvaneEngine {

void PickableSellerFloatingText::Awake() {
    if (eng::Camera* camera = eng::Camera::main()) _camera = *camera;
}

int PickableSellerFloatingText::GetRequiredPickableDefinition(std::vector<Definition>& results) {
    results = _definition->PickablesForSale;
    return static_cast<int>(results.size());
}

bool PickableSellerFloatingText::CollectFromInventory(Pickable& pickable) {
    TweenHelper::Jump(
        pickable.transform(), transform().position(), _definition->JumpHeight, 1, _definition->JumpDuration,
        [seller = eng::Ref<PickableSellerFloatingText>(*this), item = eng::Ref<Pickable>(pickable)] {
            if (seller && item) seller->Sell(*item);
        });
    return true;
}

void PickableSellerFloatingText::Sell(Pickable& pickable) {
    // Value and kind are copied before the release, which may destroy the item.
    const int value = pickable.SellValue();
    const std::string kind = pickable.Definition() ? pickable.Definition()->name : "item";
    pickable.ReleaseToPool();
    const auto& income = _definition->IncomeResource;
    // Added to the current amount: with 100 held, an item worth 5 leaves 105.
    income->SetRuntimeValue(income->RuntimeValue() + value);
    EditorOnlyDebugger::Log(gameObject().name() + " sold " + kind + " for " + std::to_string(value));
    if (!_camera)
        if (eng::Camera* camera = eng::Camera::main()) _camera = *camera;
    // A missing camera or animator skips only the text; the income is already credited.
    if (_camera && _definition->FloatingTextResourceAnimator)
        _definition->FloatingTextResourceAnimator->Play(transform(), _camera->transform(), value);
}

float PickableSellerFloatingText::CollectingFromInventoryInterval() const {
    return _definition->CollectingFromInventoryInterval;
}

}  // namespace TolvaneEngine
