#pragma once
#include <string>
#include <vector>

#include "game/core/JsonReader.h"
#include "game/core/Storage.h"

// One open request of the king.
struct RequestData {
    std::string ID;  // name of the request definition under "RequestKing/"
    bool isOriginal = false;
    std::vector<Storage> modifiedRequestItems;  // the items asked for, amounts already scaled

    bool operator==(const RequestData&) const = default;
};

void to_json(nlohmann::ordered_json& json, const RequestData& request);
void ReadMembers(const JsonReader& in, RequestData& request);
