/*
 * Loads the listed tools in order, throwing on a missing one; since a tool's number is its place,
 * reordering the paths would make saved numbers mean other tools.
 */
#include "game/TolvaneEngine/Scripts/Gathering/GatheringToolDatabase.h"

#include <stdexcept>

#include "engine/assets/Resources.h"

namespace TolvaneEngine {

void from_json(const eng::Json& json, GatheringToolDatabase& database) {
    database._objects.clear();
    for (const auto& path : json.at("tools").get<std::vector<std::string>>()) {
        auto tool = eng::Resources::Load<GatheringToolDefinition>(path);
        if (!tool) throw std::runtime_error("missing tool " + path);
        database._objects.push_back(std::move(tool));
    }
}

}  // namespace TolvaneEngine
