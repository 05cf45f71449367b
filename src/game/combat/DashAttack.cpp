#include "game/combat/DashAttack.h"

#include "engine/anim/Animator.h"
#include "engine/async/Awaiters.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/combat/DashLayerPass.h"
#include "game/combat/EnemyAgent.h"
#include "game/combat/HealthSystem.h"
#include "game/combat/RES.h"

void DashAttack::Start() {
    EnemyAttack::Start();
    SetTrail(false);
}

void DashAttack::DoAttack(float /*waitTime*/) {
    const float slow = RES::PlayerData()->slowEnemyAttackSpeed;
    TheDashAttack(pauseTime * (slow != 0 ? slow : 1));
}

void DashAttack::TheDashAttack(float duration) {
    if (isDash) return;
    if (indicator) indicator->SetActive(true);
    isDash = true;
    if (auto* animator = GetComponent<eng::Animator>()) animator->speed = kWindUpAnimationSpeed;
    eng::MeshRenderer* body = agent ? agent->skinnedMeshRenderer.get() : nullptr;
    // Taken as the wind-up starts: a later attack during it would take the flash for the colour.
    if (body) initColor = body->color;
    auto end = [self = eng::Ref<DashAttack>(this)] {
        if (!self) return;
        if (self->agent && self->agent->skinnedMeshRenderer)
            self->agent->skinnedMeshRenderer->color = self->initColor;
        if (self->indicator) self->indicator->SetActive(false);
        self->StartTask(self->Dash());
    };
    if (body)
        eng::Tween::Color(*body, kWindUpColor, duration).SetEase(eng::Ease::InOutCubic).OnComplete(end);
    else
        end();
}

eng::Task DashAttack::Dash() {
    if (auto* animator = GetComponent<eng::Animator>()) animator->speed = 1;
    const auto* health = GetComponent<HealthSystem>();
    if (!health || health->health <= 0) {
        isDash = false;
        co_return;
    }
    eng::Log::Info("Dash Hitbox");
    SpawnHitbox(hitbox, kHitboxLifetime);
    SetTrail(true);
    eng::Log::Info(gameObject().name() + " Dash Attack");
    SetBodyPushed(true);
    if (auto* body = GetComponent<eng::Rigidbody>())
        body->AddForce(transform().forward() * kImpulse, eng::ForceMode::Impulse);
    {
        const DashLayerPass pass;
        co_await eng::Delay(kDashMilliseconds);
    }
    SetBodyPushed(false);
    SetTrail(false);
    isDash = false;
}

void DashAttack::SetTrail(bool on) const {
    if (!trailRenderer) return;
    if (on)
        trailRenderer->Play();
    else
        trailRenderer->Stop();
}
