#pragma once
#include <array>
#include <cstddef>
#include <optional>

#include "game/config/PlayerSO.h"
#include "game/config/RelicSO.h"
#include "game/config/TypeOptionSkill.h"

// How the summed effect e of the picked skills and the equipped relic moves a sheet field.
enum class StatDirection {
    Add,       // field + e
    Raise,     // field × (1 + e)
    Shorten,   // field ÷ (1 + e): a time that never reaches zero
    Lengthen,  // field × (1 + e), where a field of 0 counts as 1
};

// One sheet field that skills or relics move: which skill type and which relic type move it, in
// which direction, and whether it is a chance or fraction held within [0, 1].
struct StatRule {
    std::optional<TypeOptionSkill> skill;
    std::optional<RelicSO::TypeRelic> relic;
    float PlayerSO::*real = nullptr;
    int PlayerSO::*whole = nullptr;
    StatDirection direction = StatDirection::Add;
    bool withinUnit = false;
};

inline constexpr int kSkillTypeCount = 15;
inline constexpr int kRelicTypeCount = 12;

// The relic boosts of one weapon kind (swordBoost..dualBoost) have no weapon kind to key on and
// no row: they move nothing.
inline constexpr StatRule kStatRules[] = {
    {TypeOptionSkill::cr, {}, &PlayerSO::criticalChance, nullptr, StatDirection::Add, true},
    {TypeOptionSkill::cd, {}, &PlayerSO::criticalDamage, nullptr, StatDirection::Add, false},
    {TypeOptionSkill::counter, {}, &PlayerSO::counterAttackChance, nullptr, StatDirection::Add, true},
    {TypeOptionSkill::damage, RelicSO::TypeRelic::atkBoost, &PlayerSO::damageBoost, nullptr,
     StatDirection::Add, false},
    {TypeOptionSkill::doubleAtk, {}, &PlayerSO::doubleAttackChance, nullptr, StatDirection::Add, true},
    {TypeOptionSkill::berserk, {}, &PlayerSO::berserkChance, nullptr, StatDirection::Add, true},
    {TypeOptionSkill::atkSpd, {}, &PlayerSO::attackSpeed, nullptr, StatDirection::Shorten, false},
    {TypeOptionSkill::movementSpeed, {}, &PlayerSO::moveSpeed, nullptr, StatDirection::Raise, false},
    {TypeOptionSkill::swiftDash, {}, &PlayerSO::swiftDash, nullptr, StatDirection::Shorten, false},
    {TypeOptionSkill::damageReduction, RelicSO::TypeRelic::defBoost, &PlayerSO::damageReduction, nullptr,
     StatDirection::Add, true},
    {TypeOptionSkill::shield, {}, nullptr, &PlayerSO::maxShieldCount, StatDirection::Add, false},
    {TypeOptionSkill::lifeStealOnHit, RelicSO::TypeRelic::lifesteal, &PlayerSO::lifesteal, nullptr,
     StatDirection::Add, false},
    {TypeOptionSkill::evasion, {}, &PlayerSO::evasion, nullptr, StatDirection::Add, true},
    {TypeOptionSkill::armorPenetration, {}, &PlayerSO::armorPenetration, nullptr, StatDirection::Add, false},
    {TypeOptionSkill::slowEnemyAtk,
     {},
     &PlayerSO::slowEnemyAttackSpeed,
     nullptr,
     StatDirection::Lengthen,
     false},
    {{}, RelicSO::TypeRelic::rangeBoost, &PlayerSO::rangeFactor, nullptr, StatDirection::Raise, false},
    {{}, RelicSO::TypeRelic::hpBoost, nullptr, &PlayerSO::maxHealth, StatDirection::Raise, false},
    {{},
     RelicSO::TypeRelic::shieldWhenCriticalHP,
     nullptr,
     &PlayerSO::criticalHealthShieldCount,
     StatDirection::Add,
     false},
};

inline constexpr int kStatRuleCount = static_cast<int>(std::size(kStatRules));
inline constexpr int kNoRule = -1;

// The row of each skill type and each relic type, found once from the table above.
inline constexpr std::array<int, kSkillTypeCount> kSkillRule = [] {
    std::array<int, kSkillTypeCount> rows{};
    rows.fill(kNoRule);
    for (int row = 0; row < kStatRuleCount; ++row)
        if (kStatRules[row].skill) rows[static_cast<size_t>(*kStatRules[row].skill)] = row;
    return rows;
}();

inline constexpr std::array<int, kRelicTypeCount> kRelicRule = [] {
    std::array<int, kRelicTypeCount> rows{};
    rows.fill(kNoRule);
    for (int row = 0; row < kStatRuleCount; ++row)
        if (kStatRules[row].relic) rows[static_cast<size_t>(*kStatRules[row].relic)] = row;
    return rows;
}();
