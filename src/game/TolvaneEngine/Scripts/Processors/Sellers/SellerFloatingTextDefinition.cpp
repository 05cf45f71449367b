/*
 * Loads the settings of a seller that credits a counter directly. Income, sale list and animator
 * are assets the seller works with, while the jump and collecting numbers have defaults.
 */
#include "game/TolvaneEngine/Scripts/Processors/Sellers/SellerFloatingTextDefinition.h"

#include "game/TolvaneEngine/Scripts/Helpers/RequiredAsset.h"
#include "game/TolvaneEngine/Scripts/Processors/Sellers/PickablesForSale.h"

namespace TolvaneEngine {

void from_json(const eng::Json& json, SellerFloatingTextDefinition& definition) {
    definition.IncomeResource = RequiredAsset<IntVariable>(json, "income");
    // An unknown kind throws here, so no null entry reaches the seller's list.
    definition.PickablesForSale = PickablesForSale(json);
    definition.FloatingTextResourceAnimator =
        RequiredAsset<TolvaneEngine::FloatingTextResourceAnimator>(json, "animator");
    definition.JumpHeight = json.value("jumpHeight", 1.0f);
    definition.JumpDuration = json.value("jumpDuration", 0.4f);
    definition.CollectingFromInventoryInterval = json.value("collectingInterval", 0.2f);
}

}  // namespace TolvaneEngine
