#include "game/config/SkillOption.h"

void from_json(const eng::Json& json, SkillOption& option) {
    option.nama = json.value("nama", option.nama);
    option.icon = json.value("icon", option.icon);
    option.typeSkill = static_cast<TypeOptionSkill>(json.value("typeSkill", 0));
    option.value = json.value("value", option.value);
}
