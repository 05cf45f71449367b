#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "game/combat/EnemyAttack.h"

// A fan of shots, one from each child of `firePositions`; at most one attack a second.
class SpreadProjectiles : public EnemyAttack {
public:
    static constexpr float kMinSecondsBetweenAttacks = 1;
    static constexpr float kShotRadius = 0.15f;
    static constexpr float kShotLifetime = 10;

    std::string projectile;                   // prefab
    eng::Ref<eng::GameObject> firePositions;  // its children are the muzzles
    float speed = 3;
    float size = 1;
    float lastAttackTime = 0;

    void DoAttack(float waitTime) override;
};
