#pragma once

// What an achievement counts.
enum class TypeAchivement {
    TakeDamage = 0,
    DealDamage = 1,
    EliminatesEnemy = 2,
    Die = 3,
    CompleteMap = 4,
    DefeatBoss = 5,
};
