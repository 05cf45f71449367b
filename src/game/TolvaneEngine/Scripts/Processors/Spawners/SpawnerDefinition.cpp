/*
 * Loads a spawner's settings; the layout must be given, while the timings have defaults.
 */
#include "game/TolvaneEngine/Scripts/Processors/Spawners/SpawnerDefinition.h"

#include "game/TolvaneEngine/Scripts/Helpers/RequiredAsset.h"

namespace TolvaneEngine {

void from_json(const eng::Json& json, SpawnerDefinition& definition) {
    definition.SpawningPickable = RequiredAsset<PickableDefinition>(json, "pickable");
    definition.SpawnInterval = json.value("interval", 1.0f);
    definition.InventoryFeedingInterval = json.value("feedingInterval", 0.2f);
    definition.SpawningLayout = json.at("layout").get<RowColumnHeight>();
    definition.JumpDuration = json.value("jumpDuration", 0.4f);
    // Zero is accepted and makes an item on every Update until the pile is full.
    if (definition.SpawnInterval < 0) throw std::runtime_error("a negative interval");
}

}  // namespace TolvaneEngine
