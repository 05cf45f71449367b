#include "game/config/WeaponSO.h"

#include <array>
#include <charconv>

#include "engine/core/Log.h"

void WeaponSO::Validate(std::string_view assetName) {
    desc = "Upgrade Base Camp to unlock it!";
    const size_t underscore = assetName.find('_');
    if (underscore == std::string_view::npos) return;
    const std::string_view prefix = assetName.substr(0, underscore);
    int level = 0;
    auto [end, error] = std::from_chars(prefix.data(), prefix.data() + prefix.size(), level);
    if (error != std::errc() || end != prefix.data() + prefix.size()) {
        eng::Log::Warning("Weapon '" + std::string(assetName) + "': '" + std::string(prefix) +
                          "' is not a level number; name and mining power kept");
        return;
    }
    nama = "Level " + std::to_string(level);
    miningPower = level - 1;
}

namespace {

// A vector is written as [x, y, z].
eng::Vector3 ReadVector(const eng::Json& json, const char* key, eng::Vector3 fallback) {
    auto xyz = json.value(key, std::array<float, 3>{fallback.x, fallback.y, fallback.z});
    return {xyz[0], xyz[1], xyz[2]};
}

}  // namespace

#define READ(field) weapon.field = json.value(#field, weapon.field)

void from_json(const eng::Json& json, WeaponSO& weapon) {
    READ(nama);
    READ(desc);
    READ(icon);
    READ(price);
    weapon.weaponType = static_cast<WeaponSO::WeaponType>(json.value("weaponType", 0));
    READ(damage);
    READ(range);
    READ(attackSpeed);
    READ(animatorOverride);
    READ(offsetTime);
    READ(stopMovingTime);
    READ(leftHand);
    READ(rightHand);
    weapon.weaponPosition = ReadVector(json, "weaponPosition", weapon.weaponPosition);
    weapon.weaponRotation = ReadVector(json, "weaponRotation", weapon.weaponRotation);
    READ(weaponPrefab);
    READ(projectile);
    READ(projectileSpeed);
    READ(spawnWaitTime);
    READ(soundEffect);
    READ(swingEffect);
    READ(comboVfx);
    READ(comboOffsetZ);
    READ(miningPower);
}
