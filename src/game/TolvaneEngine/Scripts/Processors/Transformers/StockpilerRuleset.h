#pragma once
#include <memory>
#include <string>

#include "engine/assets/Json.h"
#include "game/TolvaneEngine/Scripts/Pickables/PickableDefinition.h"

namespace TolvaneEngine {

// One kind in, one kind out.
struct StockpilerRuleset {
    std::string name;
    std::shared_ptr<PickableDefinition> Input;
    std::shared_ptr<PickableDefinition> Output;
};

// {"input": "Tolvane/Pickables/Log", "output": "Tolvane/Pickables/Plank"}
void from_json(const eng::Json& json, StockpilerRuleset& ruleset);

}  // namespace TolvaneEngine
