#pragma once
#include <string>

#include "engine/assets/Json.h"

// One talent of the talent shop; `nama` is also the ID of the player's owned record.
struct ShopData {
    enum class TypeTalent {
        damage = 0,
        health = 1,
        capacity = 2,
        moveSpeed = 3,
        forgeTime = 4,
        amountPick = 5,
        soldier = 6,
    };

    std::string nama;
    std::string desc;
    float baseValue = 0;  // the stat at level 0
    float scalingPerLevel = 0;
    int maxLevel = 0;
    TypeTalent typeTalent = TypeTalent::damage;
    int costUpgrade = 0;  // price at level 0
    std::string icon;
};

void from_json(const eng::Json& json, ShopData& talent);
