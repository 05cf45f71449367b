/*
 * Reads the tool catalogue and the saved list of numbers the lookup works from; a missing key or
 * asset throws.
 */
#include "game/TolvaneEngine/Scripts/Gathering/GatheringToolDefinitionLookup.h"

#include "game/TolvaneEngine/Scripts/Helpers/RequiredAsset.h"

namespace TolvaneEngine {

void from_json(const eng::Json& json, GatheringToolDefinitionLookup& lookup) {
    lookup._objectDatabase = RequiredAsset<GatheringToolDatabase>(json, "database");
    lookup._savedIndex = RequiredAsset<UniqueIntListVariable>(json, "savedIndex");
}

}  // namespace TolvaneEngine
