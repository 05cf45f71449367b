#pragma once
#include "engine/assets/Json.h"
#include "game/TolvaneEngine/Scripts/Data/Saveable.h"

namespace TolvaneEngine {

// A saved integer: money, an item counter, the current level.
class IntVariable : public Saveable<int> {
public:
    bool RestoreState(const eng::Json& state) override;
};

// The asset: {"guid": "...", "initialValue": 0}.
void from_json(const eng::Json& json, IntVariable& variable);

}  // namespace TolvaneEngine
