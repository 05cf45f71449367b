#pragma once
#include <string>

#include "game/core/JsonReader.h"

// An owned pickaxe. The equipped one is the first entry with `isEquip` set.
struct MyWeapon {
    std::string ID;  // name of the pickaxe definition under "Pickaxe/"
    bool isActive = false;
    bool isUnlock = false;
    bool isEquip = false;

    bool operator==(const MyWeapon&) const = default;
};

void to_json(nlohmann::ordered_json& json, const MyWeapon& weapon);
void ReadMembers(const JsonReader& in, MyWeapon& weapon);
