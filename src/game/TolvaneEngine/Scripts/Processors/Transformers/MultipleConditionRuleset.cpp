/*
 * Loads a recipe and refuses one that has no inputs or repeats a kind.
 */
#include "game/TolvaneEngine/Scripts/Processors/Transformers/MultipleConditionRuleset.h"

#include <algorithm>
#include <stdexcept>

namespace TolvaneEngine {

void from_json(const eng::Json& json, MultipleConditionRuleset& ruleset) {
    ruleset.Inputs = json.at("inputs").get<std::vector<PickableDefinitionCountPair>>();
    ruleset.Output = json.at("output").get<PickableDefinitionCountPair>();
    if (ruleset.Inputs.empty()) throw std::runtime_error("a recipe without inputs");
    // Compares each input with those before it, by definition pointer: the third is checked
    // against the first and second.
    for (size_t i = 0; i < ruleset.Inputs.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (ruleset.Inputs[i].PickableDefinition == ruleset.Inputs[j].PickableDefinition)
                throw std::runtime_error("an input kind listed twice");
}

}  // namespace TolvaneEngine
