/*
 * Reads a pool's settings and resolves its item definition only on request.
 */
#include "game/TolvaneEngine/Scripts/Pools/PickablePool.h"

#include "engine/assets/Resources.h"

namespace TolvaneEngine {

std::shared_ptr<TolvaneEngine::PickableDefinition> PickablePool::PickableDefinition() const {
    return eng::Resources::Load<TolvaneEngine::PickableDefinition>(_definitionPath);
}

void from_json(const eng::Json& json, PickablePool& pool) {
    pool.MaxSize = json.value("maxSize", 10);
    pool.Behaviour = json.at("behaviour").get<std::string>();
    // Kept as a path because loading a definition loads its pool; loading it here would make each
    // call for the other.
    pool._definitionPath = json.value("definition", "");
}

}  // namespace TolvaneEngine
