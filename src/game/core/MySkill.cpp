#include "game/core/MySkill.h"

void to_json(nlohmann::ordered_json& json, const MySkill& skill) {
    json = {
        {"IDGroup", skill.IDGroup},
        {"ID", skill.ID},
        {"level", skill.level},
    };
}

void ReadMembers(const JsonReader& in, MySkill& skill) {
    in.Read("IDGroup", skill.IDGroup);
    in.Read("ID", skill.ID);
    in.Read("level", skill.level);
}
