#pragma once
#include <memory>

#include "engine/assets/Json.h"
#include "game/config/WeaponSO.h"

// The live player stat sheet, shared by every reader through "Manager/PlayerData"; never saved.
struct PlayerSO {
    int maxHealth = 35;
    float moveSpeed = 0.45f;
    int capacityBag = 20;
    float forgeTime = 0;
    int amountPick = 0;
    std::shared_ptr<WeaponSO> weapon;  // the weapon or tool in hand; the asset names it by path
    int weaponDamage = 0;
    // What the "Damage" talent makes of any weapon in hand: the base damage of combo steps,
    // counter-hits and dash hits. Kept here so that the shared weapon assets never change.
    int talentDamage = 0;
    int currentHealth = 0;  // 0 or less: the player is down
    bool canMove = false;
    float criticalChance = 0;
    float criticalDamage = 0;
    float attackSpeed = 0;
    float swiftDash = 2;
    float damageReduction = 0;
    float lifesteal = 0;
    float evasion = 0;
    float movementSpeed = 0;
    float armorPenetration = 0;
    float slowEnemyAttackSpeed = 0;
    float damageBoost = 1;
    float counterAttackChance = 0;
    float doubleAttackChance = 0;
    float comboMasteryChance = 0;
    float berserkChance = 0;
    int maxShieldCount = 0;
    int currentShieldCount = 0;
    float currentShadowStepDamage = 0;
    bool counterAttack = false;
    bool shield = false;
    bool doubleAttack = false;
    bool berserk = false;
    float increaseFirstDamage = 0;
    float healPerLevel = 0;
    float lastStand = 0;
    bool isLastStandActive = false;
    float rageMastery = 0;
    bool isFatefulActive = false;
    int fatefulCount = 0;
    float shadowStepDamage = 1;
    // Factor on the weapon's range wherever the reach is read; the shared weapon assets never change.
    float rangeFactor = 1;
    // Shield charges given once per dream level when health first falls below a quarter.
    int criticalHealthShieldCount = 0;
    // The sheet as the asset held it before its first rebuild: what every rebuild starts from.
    std::shared_ptr<const PlayerSO> own;

    // Rebuilds the base stats and the talent damage from the talent catalogue ("Talent/Talent")
    // and the player's owned talent levels, and the combat modifiers from the sheet's own values;
    // in a dream level ("LevelScene") the run's picked skills and equipped relic then move them.
    void LoadStats();
    // The weapon's range as the player reaches with it; 0 without a weapon.
    float Reach() const;

private:
    void LoadTalents();
};

void from_json(const eng::Json& json, PlayerSO& sheet);
