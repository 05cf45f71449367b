/*
 * Loads a recipe machine's settings: its ruleset, its pile layout and its timings.
 */
#include "game/TolvaneEngine/Scripts/Processors/Transformers/MultipleConditionDefinition.h"

#include "game/TolvaneEngine/Scripts/Helpers/RequiredAsset.h"

namespace TolvaneEngine {

void from_json(const eng::Json& json, MultipleConditionDefinition& definition) {
    definition.Ruleset = RequiredAsset<MultipleConditionRuleset>(json, "ruleset");
    // A missing "layout" throws, but fields missing inside it take their own defaults, giving a
    // single slot.
    definition.RowColumnHeight = json.at("layout").get<TolvaneEngine::RowColumnHeight>();
    definition.JumpHeight = json.value("jumpHeight", 1.0f);
    definition.JumpDuration = json.value("jumpDuration", 0.4f);
    definition.InventoryFeedingInterval = json.value("feedingInterval", 0.2f);
    definition.CollectingFromInventoryInterval = json.value("collectingInterval", 0.2f);
}

}  // namespace TolvaneEngine
