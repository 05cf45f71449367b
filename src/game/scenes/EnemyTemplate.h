#pragma once
#include <string>

#include "engine/assets/Json.h"
#include "engine/render/Color.h"

// The tuned values of one enemy template, kept beside its definition in "EnemyTarsk/<name>"
// under "template": its looks, its brain's stats, its animation and its attack, cast and spin.
struct EnemyTemplate {
    struct Attack {
        std::string kind = "NormalAttack";  // or DashAttack, FireProjectile, SpreadProjectiles
        float pauseTime = 0;
        float pushForce = 0;
        float speed = 3;
        float size = 1;
        bool isBurst = false;
        float ammo = 3;
        float burstDelay = 0.2f;
        int muzzles = 3;  // of a spread, fanned over spreadDegrees
        float spreadDegrees = 40;
    };

    eng::Color color = eng::Color::White();
    float size = 1;
    float moveSpeed = 0;
    float sensRange = 0;
    float attackRange = 0;
    float attackRate = 0;
    int maxHP = 0;
    float AtkDamage = 1;
    float castRate = 8;
    std::string controller;
    Attack attack;
    std::string cast;  // "MeteorAttack", "SummonCast" or none
    std::string summonPrefab;
    int summonCount = 0;
    float spinCooldown = 0;  // no spin when 0
};

void from_json(const eng::Json& json, EnemyTemplate& enemy);
