/*
 * Loads the settings of a seller that shows income as a flying icon. The timings fall back to
 * defaults, but the sale list must be present.
 */
#include "game/TolvaneEngine/Scripts/Processors/Sellers/SellerFloatingImageDefinition.h"

#include "game/TolvaneEngine/Scripts/Helpers/RequiredAsset.h"
#include "game/TolvaneEngine/Scripts/Processors/Sellers/PickablesForSale.h"

namespace TolvaneEngine {

void from_json(const eng::Json& json, SellerFloatingImageDefinition& definition) {
    // Throws when "forSale" is absent or names a kind that cannot be loaded; an empty list passes.
    definition.PickablesForSale = PickablesForSale(json);
    definition.FloatingImageResourceAnimator =
        RequiredAsset<TolvaneEngine::FloatingImageResourceAnimator>(json, "animator");
    definition.JumpHeight = json.value("jumpHeight", 1.0f);
    definition.JumpDuration = json.value("jumpDuration", 0.4f);
    definition.CollectingFromInventoryInterval = json.value("collectingInterval", 0.2f);
}

}  // namespace TolvaneEngine
