#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Json.h"
#include "game/config/SkillOption.h"
#include "game/config/TypeOptionSkill.h"

// A skill of the dream runs ("Skill/<name>") and the options it offers.
struct SkillSO {
    using TypeOptionSkill = ::TypeOptionSkill;

    std::string name;  // the asset's name, the group ID of a picked skill record
    std::string nama;
    std::string desc;
    std::string icon;
    std::vector<SkillOption> skillOptions;

    // The first option named `id` (exact, case-sensitive), or null.
    const SkillOption* FindSkillOption(std::string_view id) const;
};

void from_json(const eng::Json& json, SkillSO& skill);
