#pragma once
#include <string>

#include "engine/assets/Json.h"
#include "game/config/TypeOptionSkill.h"

// One option of a skill: a card the player may pick in a dream run.
struct SkillOption {
    std::string nama;  // also the ID of the player's picked skill record
    std::string icon;
    TypeOptionSkill typeSkill = TypeOptionSkill::cr;
    float value = 0;
};

void from_json(const eng::Json& json, SkillOption& option);
