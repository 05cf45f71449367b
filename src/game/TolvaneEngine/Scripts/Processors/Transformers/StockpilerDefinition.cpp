#include "game/TolvaneEngine/Scripts/Processors/Transformers/StockpilerDefinition.h"

#include "game/TolvaneEngine/Scripts/Helpers/RequiredAsset.h"

namespace TolvaneEngine {

void from_json(const eng::Json& json, StockpilerDefinition& definition) {
    definition.Ruleset = RequiredAsset<StockpilerRuleset>(json, "ruleset");
    definition.RowColumnHeight = json.at("layout").get<TolvaneEngine::RowColumnHeight>();
    definition.JumpHeight = json.value("jumpHeight", 1.0f);
    definition.JumpDuration = json.value("jumpDuration", 0.4f);
    definition.ModifyingDurationPerItem = json.value("durationPerItem", 1.0f);
    definition.InventoryFeedingInterval = json.value("feedingInterval", 0.2f);
    definition.CollectingFromInventoryInterval = json.value("collectingInterval", 0.2f);
    if (definition.ModifyingDurationPerItem < 0) throw std::runtime_error("a negative duration");
}

}  // namespace TolvaneEngine
