/*
 * Groups what a recipe machine is configured with: the recipe, the grid for its items, and the
 * jump and transfer timings. Defaults here match those of the JSON reader.
 */
#pragma once
#include <memory>
#include <string>

#include "engine/assets/Json.h"
#include "game/TolvaneEngine/Scripts/Processors/RowColumnHeight.h"
#include "game/TolvaneEngine/Scripts/Processors/Transformers/MultipleConditionRuleset.h"

namespace TolvaneEngine {

// The numbers of a recipe machine.
struct MultipleConditionDefinition {
    std::string name;
    std::shared_ptr<MultipleConditionRuleset> Ruleset;
    // The type is written with its namespace because the member takes the same name inside this
    // struct.
    TolvaneEngine::RowColumnHeight RowColumnHeight;
    float JumpHeight = 1;
    float JumpDuration = 0.4f;
    float InventoryFeedingInterval = 0.2f;
    float CollectingFromInventoryInterval = 0.2f;
};

// {"ruleset": "Tolvane/Processors/PlankRecipe", "layout": {...}, "jumpHeight": 1, "jumpDuration": 0.4,
//  "feedingInterval": 0.2, "collectingInterval": 0.2}
void from_json(const eng::Json& json, MultipleConditionDefinition& definition);

}  // namespace TolvaneEngine
