#pragma once
#include <string>

#include "game/core/JsonReader.h"

// Names a request definition under "RequestKing/".
struct MyRequestData {
    std::string ID;

    bool operator==(const MyRequestData&) const = default;
};

void to_json(nlohmann::ordered_json& json, const MyRequestData& request);
void ReadMembers(const JsonReader& in, MyRequestData& request);
