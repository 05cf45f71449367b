#include "game/meta/WeaponManager.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "game/core/DATA.h"

void WeaponManager::Awake() {
    Instance = this;
    if (weaponSOs.empty()) {
        weaponSOs = eng::Resources::LoadAll<WeaponSO>("Pickaxe");
        std::ranges::stable_sort(weaponSOs, {}, &WeaponSO::miningPower);
    }
}

void WeaponManager::Start() {
    InitMyWeapon();
}

void WeaponManager::InitMyWeapon() {
    if (!DATA::d) return;
    for (size_t i = 0; i < weaponSOs.size(); ++i) {
        const std::string& id = weaponSOs[i]->name;
        if (DATA::d->FindMyWeapon(id)) continue;
        const bool first = i == 0;
        DATA::d->playerData.myWeapons.push_back({id, first, first, first});
    }
}

void WeaponManager::Equip(MyWeapon& weapon) {
    if (!DATA::d) return;
    for (MyWeapon& owned : DATA::d->playerData.myWeapons) owned.isEquip = false;
    weapon.isEquip = true;
    DATA::d->SaveData();
    InitMyWeapon();
}

std::shared_ptr<WeaponSO> WeaponManager::FindWeaponSOByID(
    std::string_view id, const std::vector<std::shared_ptr<WeaponSO>>& list) {
    auto it =
        std::ranges::find_if(list.rbegin(), list.rend(), [id](const auto& w) { return w && w->name == id; });
    return it == list.rend() ? nullptr : *it;
}
