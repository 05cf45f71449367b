#pragma once
#include <memory>
#include <string>

#include "engine/assets/Json.h"
#include "game/TolvaneEngine/Scripts/Pickables/PickableDefinition.h"
#include "game/TolvaneEngine/Scripts/Processors/RowColumnHeight.h"

namespace TolvaneEngine {

// The numbers of a machine that makes one kind of item from nothing.
struct SpawnerDefinition {
    std::string name;
    std::shared_ptr<PickableDefinition> SpawningPickable;
    float SpawnInterval = 1;
    float InventoryFeedingInterval = 0.2f;
    RowColumnHeight SpawningLayout;
    float JumpDuration = 0.4f;
};

// {"pickable": "Tolvane/Pickables/Log", "interval": 1, "feedingInterval": 0.2, "layout": {...},
//  "jumpDuration": 0.4}; a negative interval is refused.
void from_json(const eng::Json& json, SpawnerDefinition& definition);

}  // namespace TolvaneEngine
