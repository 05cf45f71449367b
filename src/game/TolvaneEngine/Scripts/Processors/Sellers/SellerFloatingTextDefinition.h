#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Json.h"
#include "game/TolvaneEngine/Scripts/Data/IntVariable.h"
#include "game/TolvaneEngine/Scripts/Economy/FloatingTextResourceAnimator.h"
#include "game/TolvaneEngine/Scripts/Pickables/PickableDefinition.h"

namespace TolvaneEngine {

// A seller that credits its income at once and shows it as a rising number.
struct SellerFloatingTextDefinition {
    std::string name;
    std::shared_ptr<IntVariable> IncomeResource;
    std::vector<std::shared_ptr<PickableDefinition>> PickablesForSale;
    std::shared_ptr<TolvaneEngine::FloatingTextResourceAnimator> FloatingTextResourceAnimator;
    float JumpHeight = 1;
    float JumpDuration = 0.4f;
    float CollectingFromInventoryInterval = 0.2f;
};

// {"income": "Tolvane/Money", "forSale": [...], "animator": "Tolvane/Economy/IncomeText", ...}
void from_json(const eng::Json& json, SellerFloatingTextDefinition& definition);

}  // namespace TolvaneEngine
