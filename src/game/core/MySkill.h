#pragma once
#include <string>

#include "game/core/JsonReader.h"

// A skill picked in the current dream run.
struct MySkill {
    std::string IDGroup;
    std::string ID;
    int level = 0;

    bool operator==(const MySkill&) const = default;
};

void to_json(nlohmann::ordered_json& json, const MySkill& skill);
void ReadMembers(const JsonReader& in, MySkill& skill);
