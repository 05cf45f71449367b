#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Json.h"
#include "engine/core/Math.h"

// A weapon or tool definition: the fight, mining and chopping tools ("Cobbleton/...") and the
// pickaxe levels ("Pickaxe/<n>_..."). Templates and effects are registered prefab names, sprites
// and the animation override are names, the sound is a "SFX/..." asset path.
// The generic mining tool every player holds before a pickaxe replaces it.
inline constexpr const char* kMiningToolPath = "Cobbleton/Mining";

struct WeaponSO {
    enum class WeaponType {
        Melee = 0,   // a short-lived hitbox in front of the player
        Ranged = 1,  // a flying projectile
    };

    std::string name;  // the asset's name
    std::string nama;
    std::string desc;
    std::string icon;
    int price = 0;
    WeaponType weaponType = WeaponType::Melee;
    int damage = 0;  // as in the asset; the hits of the weapon in hand take the sheet's talentDamage
    float range = 1;
    float attackSpeed = 1;
    std::string animatorOverride;
    float offsetTime = 0;
    float stopMovingTime = 0;
    bool leftHand = false;
    bool rightHand = false;
    eng::Vector3 weaponPosition{0};
    eng::Vector3 weaponRotation{0};  // Euler angles in degrees
    std::string weaponPrefab;
    std::string projectile;  // melee: the hitbox per combo step; ranged: the projectile
    float projectileSpeed = 0;
    float spawnWaitTime = 0;
    std::string soundEffect;
    std::string swingEffect;
    std::vector<std::string> comboVfx;  // melee: one effect per combo step
    float comboOffsetZ = 0;
    int miningPower = 0;

    // Fills the description, and for a name "<n>_..." the level name "Level <n>" and mining power n - 1.
    void Validate(std::string_view assetName);
    // Run by the asset loader once the asset has its name.
    void OnLoaded() { Validate(name); }
};

void from_json(const eng::Json& json, WeaponSO& weapon);
