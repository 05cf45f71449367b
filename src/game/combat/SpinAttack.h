#pragma once
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Animator;
}

// A spin on its own timer: every `cooldown` seconds the enemy spins for 3 s with a wide hitbox
// around it, which hurts the player once per spin. A dead enemy spins no more.
class SpinAttack : public eng::Component {
public:
    static constexpr float kHitboxScale = 3;
    static constexpr int kSpinMilliseconds = 3000;

    std::string hitboxPrefab;          // the template, replaced by its copy at start
    eng::Ref<eng::GameObject> hitbox;  // the copy under the spinner
    eng::Ref<eng::Animator> animator;
    float cooldown = 0;
    float lastcooldown = 0;  // game time from which the next spin may start
    bool isSpinning = false;

    void Start() override;
    void Update() override;

private:
    eng::Task Spin();
    bool SpinnerDead() const;
};
