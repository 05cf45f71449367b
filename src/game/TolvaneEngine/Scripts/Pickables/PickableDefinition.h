#pragma once
#include <memory>
#include <string>

#include "engine/assets/Json.h"
#include "game/TolvaneEngine/Scripts/Data/IntVariable.h"

namespace TolvaneEngine {

class PickablePool;

// The kind of a framework item: its pool, the counter that follows how many are held, and how it
// is stacked and sold.
struct PickableDefinition {
    std::string name;
    std::shared_ptr<PickablePool> Pool;
    std::shared_ptr<IntVariable> Variable;  // may be empty: nothing is counted
    bool Visible = true;
    bool Sellable = false;
    int SellValue = 0;
    bool HasSprite = false;
    std::string Sprite;
};

// {"pool": "Tolvane/Pools/LogPool", "variable": "Tolvane/LogCount", "visible": true, "sellable": true,
//  "sellValue": 5, "sprite": "log"}
void from_json(const eng::Json& json, PickableDefinition& definition);

}  // namespace TolvaneEngine
