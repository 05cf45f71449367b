#pragma once
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "game/combat/EnemyAttack.h"

// One shot, or a burst of `ammo` shots `burstDelay` seconds apart, from the fire position; at most
// one attack a second.
class FireProjectile : public EnemyAttack {
public:
    static constexpr float kMinSecondsBetweenAttacks = 1;
    static constexpr float kSpeedFactor = 1.25f;
    static constexpr float kShotLifetime = 10;

    std::string projectile;  // prefab
    eng::Ref<eng::GameObject> firePosition;
    float speed = 3;
    float size = 1;
    bool isBurst = false;
    float ammo = 3;
    float burstDelay = 0.2f;  // seconds of game time
    float lastAttackTime = 0;

    void DoAttack(float waitTime) override;

private:
    eng::Task Burst();
    void Fire();
};
