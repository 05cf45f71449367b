/*
 * Loads one recipe entry, an item kind with its amount.
 */
#include "game/TolvaneEngine/Scripts/Processors/Transformers/PickableDefinitionCountPair.h"

#include "game/TolvaneEngine/Scripts/Helpers/RequiredAsset.h"

namespace TolvaneEngine {

void from_json(const eng::Json& json, PickableDefinitionCountPair& pair) {
    pair.PickableDefinition = RequiredAsset<TolvaneEngine::PickableDefinition>(json, "pickable");
    pair.Count = json.at("count").get<int>();
    // Zero or negative amounts are refused, so a loaded recipe entry asks for at least one item.
    if (pair.Count < 1) throw std::runtime_error("a count below 1");
}

}  // namespace TolvaneEngine
