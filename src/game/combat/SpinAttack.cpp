#include "game/combat/SpinAttack.h"

#include "engine/anim/Animator.h"
#include "engine/assets/Prefabs.h"
#include "engine/async/Awaiters.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/combat/EnemyAgent.h"
#include "game/combat/EnemyAttacker.h"

void SpinAttack::Start() {
    if (eng::GameObject* copy = eng::Instantiate(hitboxPrefab, &transform())) {
        copy->transform().SetLocalScale(eng::Vector3(kHitboxScale));
        copy->transform().SetLocalPosition(eng::Vector3(0));
        copy->SetActive(false);
        hitbox = copy;
    }
    lastcooldown = eng::Time::time + cooldown;
}

bool SpinAttack::SpinnerDead() const {
    const auto* enemy = GetComponent<EnemyAgent>();
    return enemy && enemy->IsDead();
}

void SpinAttack::Update() {
    if (SpinnerDead()) {
        if (hitbox) hitbox->SetActive(false);
        return;
    }
    if (eng::Time::time >= lastcooldown && !isSpinning) StartTask(Spin());
}

eng::Task SpinAttack::Spin() {
    eng::Log::Info("Do Spinn");
    isSpinning = true;
    if (hitbox) {
        // Armed again for every spin: each spin may hurt the player once.
        if (auto* attacker = hitbox->GetComponentInChildren<EnemyAttacker>(true))
            attacker->Arm(GetComponent<EnemyAgent>());
        hitbox->SetActive(true);
    }
    if (animator) animator->Play("Tarsk");
    co_await eng::Delay(kSpinMilliseconds);
    if (hitbox) hitbox->SetActive(false);
    isSpinning = false;
    lastcooldown = eng::Time::time + cooldown;
    eng::Log::Info("End Spinn");
}
