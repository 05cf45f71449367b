#pragma once
#include <string>
#include <vector>

#include "engine/assets/Json.h"
#include "game/TolvaneEngine/Scripts/Processors/Transformers/PickableDefinitionCountPair.h"

namespace TolvaneEngine {

// A recipe: so many of each input make so many of the output.
struct MultipleConditionRuleset {
    std::string name;
    std::vector<PickableDefinitionCountPair> Inputs;
    PickableDefinitionCountPair Output;
};

// {"inputs": [{"pickable": ..., "count": 2}, ...], "output": {"pickable": ..., "count": 3}}.
// No inputs, or one kind twice, is refused.
void from_json(const eng::Json& json, MultipleConditionRuleset& ruleset);

}  // namespace TolvaneEngine
