#include "game/core/MyWeapon.h"

void to_json(nlohmann::ordered_json& json, const MyWeapon& weapon) {
    json = {
        {"ID", weapon.ID},
        {"isActive", weapon.isActive},
        {"isUnlock", weapon.isUnlock},
        {"isEquip", weapon.isEquip},
    };
}

void ReadMembers(const JsonReader& in, MyWeapon& weapon) {
    in.Read("ID", weapon.ID);
    in.Read("isActive", weapon.isActive);
    in.Read("isUnlock", weapon.isUnlock);
    in.Read("isEquip", weapon.isEquip);
}
