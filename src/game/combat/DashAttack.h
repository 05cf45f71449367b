#pragma once
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/tween/Tween.h"
#include "game/combat/EnemyAttack.h"

namespace eng {
class ParticleSystem;
}

// A flashing wind-up with its indicator shown, then a dash forward with a hitbox at the fire
// point. While it dashes the enemy layer passes through itself.
class DashAttack : public EnemyAttack {
public:
    static constexpr float kImpulse = 70;
    static constexpr int kDashMilliseconds = 500;
    static constexpr float kHitboxLifetime = 0.2f;
    static constexpr float kWindUpAnimationSpeed = 0.05f;
    static constexpr eng::Color kWindUpColor{100, 100, 100, 100};

    float speed = 0;  // not read
    eng::Ref<eng::ParticleSystem> trailRenderer;
    std::string hitbox;  // prefab
    eng::Ref<eng::GameObject> indicator;
    bool isDash = false;   // a wind-up or dash is under way
    eng::Color initColor;  // the body's colour before the wind-up

    void Start() override;
    void DoAttack(float waitTime) override;
    void TheDashAttack(float duration);

private:
    eng::Task Dash();
    void SetTrail(bool on) const;
};
