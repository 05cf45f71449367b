#pragma once
#include <memory>
#include <string>

#include "engine/assets/Json.h"
#include "game/TolvaneEngine/Scripts/Processors/RowColumnHeight.h"
#include "game/TolvaneEngine/Scripts/Processors/Transformers/StockpilerRuleset.h"

namespace TolvaneEngine {

// The numbers of a machine that turns a pile of one kind into a pile of another.
struct StockpilerDefinition {
    std::string name;
    std::shared_ptr<StockpilerRuleset> Ruleset;
    TolvaneEngine::RowColumnHeight RowColumnHeight;
    float JumpHeight = 1;
    float JumpDuration = 0.4f;
    float ModifyingDurationPerItem = 1;
    float InventoryFeedingInterval = 0.2f;
    float CollectingFromInventoryInterval = 0.2f;
};

// {"ruleset": ..., "layout": {...}, "jumpHeight": 1, "jumpDuration": 0.4, "durationPerItem": 1,
//  "feedingInterval": 0.2, "collectingInterval": 0.2}; a negative duration is refused.
void from_json(const eng::Json& json, StockpilerDefinition& definition);

}  // namespace TolvaneEngine
