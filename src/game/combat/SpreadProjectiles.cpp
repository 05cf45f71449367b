#include "game/combat/SpreadProjectiles.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/SphereCollider.h"
#include "game/combat/EnemyShot.h"

void SpreadProjectiles::DoAttack(float /*waitTime*/) {
    if (eng::Time::time - lastAttackTime < kMinSecondsBetweenAttacks || !firePositions) return;
    lastAttackTime = eng::Time::time;
    for (eng::Transform* muzzle : firePositions->transform().children())
        if (eng::GameObject* shot =
                EnemyShot::Fire(projectile, *muzzle, agent.get(), speed, size, kShotLifetime))
            if (auto* sphere = shot->GetComponent<eng::SphereCollider>()) sphere->radius = kShotRadius;
}
