#pragma once
#include <string>

#include "game/core/JsonReader.h"

// The player's progress on one achievement.
struct MyAchivement {
    std::string ID;  // the achievement's name
    bool isActive = false;
    bool isUnlock = false;
    bool isClaim = false;
    bool isAlreadyShowUp = false;

    bool operator==(const MyAchivement&) const = default;
};

void to_json(nlohmann::ordered_json& json, const MyAchivement& achivement);
void ReadMembers(const JsonReader& in, MyAchivement& achivement);
