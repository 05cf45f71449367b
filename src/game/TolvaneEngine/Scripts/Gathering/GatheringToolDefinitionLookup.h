#pragma once
#include <string>

#include "engine/assets/Json.h"
#include "game/TolvaneEngine/Scripts/Data/Database/IndexLookup.h"
#include "game/TolvaneEngine/Scripts/Gathering/GatheringToolDatabase.h"

namespace TolvaneEngine {

// The owned tools: the catalogue's entries whose numbers the saved list holds.
class GatheringToolDefinitionLookup : public IndexLookup<GatheringToolDefinition> {
public:
    std::string name;

    GatheringToolDefinitionLookup() = default;
    GatheringToolDefinitionLookup(const GatheringToolDefinitionLookup&) = delete;
    GatheringToolDefinitionLookup& operator=(const GatheringToolDefinitionLookup&) = delete;
    ~GatheringToolDefinitionLookup() { OnDisable(); }

    void OnLoaded() { OnEnable(); }
};

// {"database": "Tolvane/Gathering/ToolDatabase", "savedIndex": "Tolvane/OwnedTools"}
void from_json(const eng::Json& json, GatheringToolDefinitionLookup& lookup);

}  // namespace TolvaneEngine
