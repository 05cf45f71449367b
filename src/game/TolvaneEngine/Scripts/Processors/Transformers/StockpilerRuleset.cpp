#include "game/TolvaneEngine/Scripts/Processors/Transformers/StockpilerRuleset.h"

#include "game/TolvaneEngine/Scripts/Helpers/RequiredAsset.h"

namespace TolvaneEngine {

void from_json(const eng::Json& json, StockpilerRuleset& ruleset) {
    ruleset.Input = RequiredAsset<PickableDefinition>(json, "input");
    ruleset.Output = RequiredAsset<PickableDefinition>(json, "output");
}

}  // namespace TolvaneEngine
