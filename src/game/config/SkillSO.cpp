#include "game/config/SkillSO.h"

#include <algorithm>

const SkillOption* SkillSO::FindSkillOption(std::string_view id) const {
    auto it = std::ranges::find(skillOptions, id, &SkillOption::nama);
    return it == skillOptions.end() ? nullptr : &*it;
}

void from_json(const eng::Json& json, SkillSO& skill) {
    skill.nama = json.value("nama", skill.nama);
    skill.desc = json.value("desc", skill.desc);
    skill.icon = json.value("icon", skill.icon);
    skill.skillOptions = json.value("skillOptions", skill.skillOptions);
}
