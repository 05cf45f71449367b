#pragma once
#include <map>
#include <string>

#include "engine/assets/Json.h"

namespace TolvaneEngine {

// What "gamedata.json" holds: the format version and each variable's boxed state by guid.
struct SaveData {
    int Version = 0;
    std::map<std::string, eng::Json> Saves;

    bool operator==(const SaveData&) const = default;
};

}  // namespace TolvaneEngine
