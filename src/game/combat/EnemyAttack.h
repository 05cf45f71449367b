#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class EnemyAgent;

// The hit of an enemy, made when its attack animation reaches the hit and the brain calls
// DoAttack. Members lunge, dash or shoot.
class EnemyAttack : public eng::Component {
public:
    eng::Ref<EnemyAgent> agent;
    eng::Ref<eng::GameObject> firePoint;  // the child "FirePoint" when there is one
    float pauseTime = 0;                  // seconds of a wind-up

    virtual void DoAttack(float /*waitTime*/) {}
    void Start() override;

protected:
    bool EnemyDead() const;
    // The enemy's body is pushed by physics (with gravity) for a lunge or a dash, then kinematic
    // and still again.
    void SetBodyPushed(bool pushed) const;
    // A hitbox of `prefab` under the fire point, armed with this enemy, removed after `lifetime`.
    void SpawnHitbox(const std::string& prefab, float lifetime) const;
};
