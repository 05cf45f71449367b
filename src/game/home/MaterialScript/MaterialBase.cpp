#include "game/home/MaterialScript/MaterialBase.h"

#include "engine/assets/Resources.h"
#include "engine/async/Awaiters.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/core/SFXManager.h"
#include "game/core/SoundEffect.h"

void MaterialBase::Pick() {
    PlayHitSound();
}

void MaterialBase::Pick(eng::GameObject& /*picker*/) {
    PlayHitSound();
}

void MaterialBase::PlayHitSound() const {
    if (!config || config->hitSfx.empty() || !SFXManager::s) return;
    SFXManager::s->PlaySFX(eng::Resources::Load<SoundEffect>(config->hitSfx));
}

void MaterialBase::ReenableCollisionsAfterDelay(eng::Ref<eng::GameObject> cube,
                                                std::shared_ptr<const Pieces> otherCubes, float delay) {
    StartTask(ReenableCollisions(std::move(cube), std::move(otherCubes), delay));
}

eng::Task MaterialBase::ReenableCollisions(eng::Ref<eng::GameObject> cube,
                                           std::shared_ptr<const Pieces> others, float delay) {
    co_await eng::WaitForSeconds(delay);
    if (!cube) co_return;
    eng::Collider* own = cube->GetComponent<eng::Collider>();
    if (!own) co_return;
    for (const auto& other : *others) {
        if (!other || other == cube) continue;
        if (eng::Collider* collider = other->GetComponent<eng::Collider>())
            eng::Physics::IgnoreCollision(*own, *collider, false);
    }
}

void MaterialBase::CoolDownSpawnGuard() {
    StartTask(GuardCooldown());
}

eng::Task MaterialBase::GuardCooldown() {
    isSpawnedGuard = true;
    co_await eng::Delay(kGuardCooldownMs);
    isSpawnedGuard = false;
}
