#include "game/combat/NormalAttack.h"

#include "engine/anim/Animator.h"
#include "engine/async/Awaiters.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"

void NormalAttack::DoAttack(float /*waitTime*/) {
    if (isAttacking) return;
    isAttacking = true;
    StartTask(Lunge());
}

eng::Task NormalAttack::Lunge() {
    if (auto* animator = GetComponent<eng::Animator>()) animator->speed = 1;
    eng::Log::Info(gameObject().name() + " Normal Attack");
    SetBodyPushed(true);
    if (auto* body = GetComponent<eng::Rigidbody>())
        body->AddForce(transform().forward() * pushForce, eng::ForceMode::Impulse);
    co_await eng::Delay(kLungeMilliseconds);
    SetBodyPushed(false);
    SpawnHitbox(hitbox, kHitboxLifetime);
    isAttacking = false;
}
