/*
 * Limits how often an attack may start, then sends its shots through EnemyShot, either at once or
 * from a task that waits between them.
 */
#include "game/combat/FireProjectile.h"

#include "engine/assets/Prefabs.h"
#include "engine/async/Awaiters.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/combat/EnemyShot.h"

void FireProjectile::DoAttack(float /*waitTime*/) {
    // Measured from the start of the last attack: a default burst fires at about 0, 0.2 and 0.4 s,
    // well before the next may begin.
    if (eng::Time::time - lastAttackTime < kMinSecondsBetweenAttacks) return;
    lastAttackTime = eng::Time::time;
    eng::Log::Info(gameObject().name() + " FireProjectile - DoAttack");
    if (isBurst)
        StartTask(Burst());
    else
        Fire();
}

eng::Task FireProjectile::Burst() {
    // ammo is a float: 2.5 gives three shots, for 0, 1 and 2.
    for (int shot = 0; static_cast<float>(shot) < ammo; ++shot) {
        if (EnemyDead()) co_return;  // a dead enemy shoots no more
        Fire();
        co_await eng::WaitForSeconds(burstDelay);
    }
}

void FireProjectile::Fire() {
    eng::Log::Info(gameObject().name() + " FireProjectile - Fire");
    const eng::Transform& from = firePosition ? firePosition->transform() : transform();
    EnemyShot::Fire(projectile, from, agent.get(), speed * kSpeedFactor, size, kShotLifetime);
}
