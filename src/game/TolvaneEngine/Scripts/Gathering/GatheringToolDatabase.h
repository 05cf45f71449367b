#pragma once
#include <string>

#include "engine/assets/Json.h"
#include "game/TolvaneEngine/Scripts/Data/Database/ObjectDatabase.h"
#include "game/TolvaneEngine/Scripts/Gathering/GatheringToolDefinition.h"

namespace TolvaneEngine {

// Every tool, numbered by its place; the owned-tools list stores those numbers.
class GatheringToolDatabase : public ObjectDatabase<GatheringToolDefinition> {
public:
    std::string name;

    void OnLoaded() { OnEnable(); }
};

// {"tools": ["Tolvane/Gathering/Axe", "Tolvane/Gathering/Pickaxe"]}
void from_json(const eng::Json& json, GatheringToolDatabase& database);

}  // namespace TolvaneEngine
