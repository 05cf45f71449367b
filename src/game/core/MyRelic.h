#pragma once
#include <string>

#include "game/core/JsonReader.h"

// An owned relic.
struct MyRelic {
    std::string ID;
    bool isUnlock = false;
    bool isEquip = false;

    bool operator==(const MyRelic&) const = default;
};

void to_json(nlohmann::ordered_json& json, const MyRelic& relic);
void ReadMembers(const JsonReader& in, MyRelic& relic);
