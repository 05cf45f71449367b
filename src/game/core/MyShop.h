#pragma once
#include <string>

#include "game/core/JsonReader.h"

// An owned talent and its level.
struct MyShop {
    std::string ID;  // the talent's name
    bool isActive = false;
    int CurrentLevel = 0;

    bool operator==(const MyShop&) const = default;
};

void to_json(nlohmann::ordered_json& json, const MyShop& shop);
void ReadMembers(const JsonReader& in, MyShop& shop);
