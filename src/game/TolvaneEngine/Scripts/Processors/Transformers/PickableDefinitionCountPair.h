#pragma once
#include <memory>

#include "engine/assets/Json.h"
#include "game/TolvaneEngine/Scripts/Pickables/PickableDefinition.h"

namespace TolvaneEngine {

// So many items of one kind.
struct PickableDefinitionCountPair {
    std::shared_ptr<TolvaneEngine::PickableDefinition> PickableDefinition;
    int Count = 0;
};

// {"pickable": "Tolvane/Pickables/Log", "count": 2}; a count below 1 is refused.
void from_json(const eng::Json& json, PickableDefinitionCountPair& pair);

}  // namespace TolvaneEngine
