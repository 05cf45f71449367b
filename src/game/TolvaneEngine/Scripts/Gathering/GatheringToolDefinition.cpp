/*
 * Reads a tool from JSON, resolving its type and the nodes it can work into shared assets, and
 * answers whether it can work a given node.
 */
#include "game/TolvaneEngine/Scripts/Gathering/GatheringToolDefinition.h"

#include <algorithm>
#include <stdexcept>

#include "game/TolvaneEngine/Scripts/Helpers/RequiredAsset.h"

namespace TolvaneEngine {

bool GatheringToolDefinition::CanGather(const std::shared_ptr<GatherableDefinition>& gatherable) const {
    // The match is by pointer, not by content, so the node must hold the same loaded definition
    // object as this list.
    return gatherable && std::ranges::find(_gatherables, gatherable) != _gatherables.end();
}

void from_json(const eng::Json& json, GatheringToolDefinition& definition) {
    definition.gatheringToolType = RequiredAsset<GatheringToolType>(json, "type");
    definition._toolSprite = json.value("sprite", "");
    definition._gatheringToolPrefab = json.at("prefab").get<std::string>();
    definition._tier = json.value("tier", 0);
    definition._baseDamage = json.value("baseDamage", 10);
    definition._useInterval = json.value("useInterval", 1.0f);
    // PickableGatherer divides 1 by the interval, so 0 must not get through.
    if (definition._useInterval <= 0) throw std::runtime_error("a use interval of 0 or less");
    definition._gatherables.clear();
    for (const auto& path : json.at("gatherables").get<std::vector<std::string>>()) {
        auto gatherable = eng::Resources::Load<GatherableDefinition>(path);
        if (!gatherable) throw std::runtime_error("missing gatherable " + path);
        definition._gatherables.push_back(std::move(gatherable));
    }
}

}  // namespace TolvaneEngine
