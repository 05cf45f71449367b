#pragma once
#include <string>

#include "engine/assets/Json.h"

namespace TolvaneEngine {

// A family of tools (axes, pickaxes) and the work animation they play.
struct GatheringToolType {
    std::string name;
    std::string TypeName;
    int _interactionAnimationId = 0;

    int InteractionAnimationId() const { return _interactionAnimationId; }
};

// {"typeName": "Axe", "interactionAnimationId": 1}
inline void from_json(const eng::Json& json, GatheringToolType& type) {
    type.TypeName = json.at("typeName").get<std::string>();
    type._interactionAnimationId = json.value("interactionAnimationId", 0);
}

}  // namespace TolvaneEngine
