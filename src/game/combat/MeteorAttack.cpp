#include "game/combat/MeteorAttack.h"

#include "engine/anim/Animator.h"
#include "engine/assets/Prefabs.h"
#include "engine/async/Awaiters.h"
#include "engine/core/GameObject.h"
#include "game/combat/EnemyAgent.h"
#include "game/combat/EnemyAttacker.h"

void MeteorAttack::DoCast() {
    StartTask(Cast());
}

eng::Task MeteorAttack::Cast() {
    if (auto* animator = GetComponent<eng::Animator>()) animator->CrossFadeInFixedTime("Cast", kCastFade);
    if (!agent || !agent->player) co_return;
    const eng::Vector3 spot = agent->player->transform().position() + eng::Vector3(0, kHintLift, 0);
    // Each part is timed to go when the cast would have removed it, also when the cast stops.
    if (eng::GameObject* mark = eng::Instantiate(hint, spot)) Destroy(*mark, kHintLifetime);
    co_await eng::Delay(kBlastMilliseconds);
    if (!agent || agent->IsDead()) co_return;
    if (eng::GameObject* blast = eng::Instantiate(vfx, spot)) {
        blast->transform().SetLocalScale(eng::Vector3(kBlastScale));
        Destroy(*blast, kBlastLifetime);
    }
    co_await eng::Delay(kCubeMilliseconds);
    if (!agent || agent->IsDead()) co_return;
    if (eng::GameObject* hit = eng::Instantiate(cube, spot)) {
        hit->transform().SetLocalScale(eng::Vector3(kCubeScale));
        if (auto* attacker = hit->GetComponentInChildren<EnemyAttacker>()) attacker->Arm(agent.get());
        Destroy(*hit, kCubeLifetime);
    }
}
