#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "game/TolvaneEngine/Scripts/Data/SaveData.h"

namespace TolvaneEngine {

// The text of "gamedata.json": the record and its map are reference nodes ("$id", "$type"), the map
// and every list carry "$rlength" and "$rcontent", and each entry is {"$k": guid, "$v": value}.
struct SaveDataFormat {
    static std::string Write(const SaveData& saveData);
    // Nothing, with the reason in `why`, for text that is not JSON, is not shaped as the file or
    // holds a version this build does not know.
    static std::optional<SaveData> Read(std::string_view text, int latestVersion, std::string& why);
};

}  // namespace TolvaneEngine
