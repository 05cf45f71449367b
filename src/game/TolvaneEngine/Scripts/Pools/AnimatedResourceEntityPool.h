#pragma once
#include "engine/assets/Json.h"
#include "game/TolvaneEngine/Scripts/Economy/AnimatedResourceEntity.h"
#include "game/TolvaneEngine/Scripts/Pools/ObjectPool.h"

namespace TolvaneEngine {

// Counter icons that fly to their counter.
class AnimatedResourceEntityPool : public ObjectPool<AnimatedResourceEntity> {};

// {"maxSize": 20, "behaviour": "Tolvane Resource Icon"}
inline void from_json(const eng::Json& json, AnimatedResourceEntityPool& pool) {
    pool.MaxSize = json.value("maxSize", 10);
    pool.Behaviour = json.at("behaviour").get<std::string>();
}

}  // namespace TolvaneEngine
