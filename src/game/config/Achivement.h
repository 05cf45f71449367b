#pragma once
#include <string>

#include "engine/assets/Json.h"
#include "game/config/TypeAchivement.h"

// One achievement of the catalogue; `namaAchivement` is also the ID of its saved record.
struct Achivement {
    enum class TypeReward {
        darkness = 0,
        key = 1,
        goldSoul = 2,
    };

    std::string namaAchivement;
    std::string description;
    TypeAchivement typeAchivement = TypeAchivement::TakeDamage;
    int target = 0;
    std::string icon;
    TypeReward type = TypeReward::darkness;
    int value = 0;
};

void from_json(const eng::Json& json, Achivement& achivement);
