/*
 * Fills an item kind from JSON, turning its pool and counter paths into shared assets. An absent
 * or empty path leaves the pointer as it was, while a path that loads nothing throws.
 */
#include "game/TolvaneEngine/Scripts/Pickables/PickableDefinition.h"

#include <stdexcept>

#include "engine/assets/Resources.h"
#include "game/TolvaneEngine/Scripts/Pools/PickablePool.h"

namespace TolvaneEngine {

void from_json(const eng::Json& json, PickableDefinition& definition) {
    const std::string pool = json.value("pool", "");
    if (!pool.empty()) {
        definition.Pool = eng::Resources::Load<PickablePool>(pool);
        if (!definition.Pool) throw std::runtime_error("missing pool " + pool);
    }
    const std::string variable = json.value("variable", "");
    if (!variable.empty()) {
        definition.Variable = eng::Resources::Load<IntVariable>(variable);
        if (!definition.Variable) throw std::runtime_error("missing variable " + variable);
    }
    definition.Visible = json.value("visible", true);
    definition.Sellable = json.value("sellable", false);
    definition.SellValue = json.value("sellValue", 0);
    definition.Sprite = json.value("sprite", "");
    // Worked out once from the path, so code that changes Sprite later has to update this flag
    // too.
    definition.HasSprite = !definition.Sprite.empty();
}

}  // namespace TolvaneEngine
