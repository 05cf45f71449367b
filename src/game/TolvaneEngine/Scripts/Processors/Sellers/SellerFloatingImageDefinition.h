#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Json.h"
#include "game/TolvaneEngine/Scripts/Economy/FloatingImageResourceAnimator.h"
#include "game/TolvaneEngine/Scripts/Pickables/PickableDefinition.h"

namespace TolvaneEngine {

// A seller whose income flies as an icon to its counter.
struct SellerFloatingImageDefinition {
    std::string name;
    std::vector<std::shared_ptr<PickableDefinition>> PickablesForSale;
    std::shared_ptr<TolvaneEngine::FloatingImageResourceAnimator> FloatingImageResourceAnimator;
    float JumpHeight = 1;
    float JumpDuration = 0.4f;
    float CollectingFromInventoryInterval = 0.2f;
};

// {"forSale": ["Tolvane/Pickables/Plank"], "animator": "Tolvane/Economy/MoneyAnimator",
//  "jumpHeight": 1, "jumpDuration": 0.4, "collectingInterval": 0.2}
void from_json(const eng::Json& json, SellerFloatingImageDefinition& definition);

}  // namespace TolvaneEngine
