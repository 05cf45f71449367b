#pragma once
#include <string>

#include "engine/assets/Json.h"

// A relic of the dream home ("Relic/<name>"), keyed by its asset name.
struct RelicSO {
    enum class TypeRelic {
        atkBoost = 0,
        rangeBoost = 1,
        defBoost = 2,
        hpBoost = 3,
        swordBoost = 4,
        bowBoost = 5,
        spearBoost = 6,
        fistBoost = 7,
        gunBoost = 8,
        dualBoost = 9,
        lifesteal = 10,
        shieldWhenCriticalHP = 11,
    };

    std::string name;  // the asset's name, the ID of the player's owned relic record
    std::string nama;
    std::string desc;
    float value = 0;
    std::string icon;
    TypeRelic typeRelic = TypeRelic::atkBoost;
};

void from_json(const eng::Json& json, RelicSO& relic);
