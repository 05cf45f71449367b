#pragma once

// What a skill option stands for; also reachable as SkillSO::TypeOptionSkill.
enum class TypeOptionSkill {
    cr = 0,
    cd = 1,
    counter = 2,
    damage = 3,
    doubleAtk = 4,
    berserk = 5,
    atkSpd = 6,
    movementSpeed = 7,
    swiftDash = 8,
    damageReduction = 9,
    shield = 10,
    lifeStealOnHit = 11,
    evasion = 12,
    armorPenetration = 13,
    slowEnemyAtk = 14,
};
