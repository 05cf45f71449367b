#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/Json.h"
#include "engine/assets/Resources.h"
#include "game/TolvaneEngine/Scripts/Pickables/PickableDefinition.h"

namespace TolvaneEngine {

// The kinds a seller's definition lists under "forSale"; a missing kind refuses the definition.
inline std::vector<std::shared_ptr<PickableDefinition>> PickablesForSale(const eng::Json& json) {
    std::vector<std::shared_ptr<PickableDefinition>> kinds;
    for (const auto& path : json.at("forSale").get<std::vector<std::string>>()) {
        auto kind = eng::Resources::Load<PickableDefinition>(path);
        if (!kind) throw std::runtime_error("missing pickable " + path);
        kinds.push_back(std::move(kind));
    }
    return kinds;
}

}  // namespace TolvaneEngine
