#pragma once
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/assets/Json.h"
#include "engine/assets/Resources.h"

namespace TolvaneEngine {

// The asset a definition names under `key`; a missing key or asset refuses the definition.
template <class T>
std::shared_ptr<T> RequiredAsset(const eng::Json& json, const char* key) {
    const std::string path = json.at(key).get<std::string>();
    auto asset = eng::Resources::Load<T>(path);
    if (!asset) throw std::runtime_error(std::string("missing ") + key + " " + path);
    return asset;
}

}  // namespace TolvaneEngine
