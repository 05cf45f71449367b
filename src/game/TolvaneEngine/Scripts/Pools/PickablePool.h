#pragma once
#include <memory>
#include <string>

#include "engine/assets/Json.h"
#include "game/TolvaneEngine/Scripts/Pickables/Pickable.h"
#include "game/TolvaneEngine/Scripts/Pools/ObjectPool.h"

namespace TolvaneEngine {

class PickablePool : public ObjectPool<Pickable> {
public:
    std::string _definitionPath;  // the definition its template carries

    std::shared_ptr<TolvaneEngine::PickableDefinition> PickableDefinition() const;
};

// {"maxSize": 20, "behaviour": "Tolvane Log", "definition": "Tolvane/Pickables/Log"}
void from_json(const eng::Json& json, PickablePool& pool);

}  // namespace TolvaneEngine
