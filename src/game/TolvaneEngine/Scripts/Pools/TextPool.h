#pragma once
#include "engine/assets/Json.h"
#include "engine/render/FloatingText.h"
#include "game/TolvaneEngine/Scripts/Pools/ObjectPool.h"

namespace TolvaneEngine {

// World-space number labels.
class TextPool : public ObjectPool<eng::FloatingText> {};

// {"maxSize": 20, "behaviour": "Tolvane Floating Text"}
inline void from_json(const eng::Json& json, TextPool& pool) {
    pool.MaxSize = json.value("maxSize", 10);
    pool.Behaviour = json.at("behaviour").get<std::string>();
}

}  // namespace TolvaneEngine
