#pragma once
#include <string>

#include "engine/async/Task.h"
#include "game/combat/EnemyAttack.h"

// A lunge: a push forward, then a short hitbox at the fire point.
class NormalAttack : public EnemyAttack {
public:
    static constexpr int kLungeMilliseconds = 100;
    static constexpr float kHitboxLifetime = 0.1f;

    std::string hitbox;  // prefab
    float pushForce = 0;
    bool isAttacking = false;  // a lunge is under way; attacks meanwhile are ignored

    void DoAttack(float waitTime) override;
    void AttackNormal(float waitTime) { DoAttack(waitTime); }

private:
    eng::Task Lunge();
};
