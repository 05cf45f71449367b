#include "game/combat/StateHitbox.h"

#include <cmath>
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/StateMachineBehaviours.h"
#include "engine/assets/Prefabs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/combat/Hitbox.h"

void StateHitbox::Register() {
    eng::StateMachineBehaviours::Register("StateHitbox", [](const eng::Json& settings) {
        auto behaviour = std::make_unique<StateHitbox>();
        from_json(settings, *behaviour);
        return behaviour;
    });
}

void StateHitbox::OnStateUpdate(eng::Animator& animator, const eng::AnimatorStateInfo& stateInfo) {
    const float t = stateInfo.normalizedTime;
    const bool firstPlayHit = t >= 0.4f && t <= 1;
    const bool laterLoopHit = t > 1 && t - std::floor(t) >= 0.2f;
    if (firstPlayHit || laterLoopHit)
        SummonHitBox(animator.transform());
    else
        summoned = false;
}

void StateHitbox::SummonHitBox(eng::Transform& root) {
    if (summoned) return;
    summoned = true;
    eng::Transform* firePoint = root.Find("FirePoint");
    if (!firePoint) {
        eng::Log::Warning("StateHitbox: '" + root.gameObject().name() + "' has no FirePoint");
        return;
    }
    eng::GameObject* copy = eng::Instantiate(hitboxPrefabs, firePoint->position(), root.rotation(), &root);
    if (!copy) return;
    if (copy->transform().childCount() > 0) {
        if (auto* hitbox = copy->transform().GetChild(0).gameObject().GetComponent<Hitbox>()) {
            hitbox->isPicker = true;
            hitbox->picker = &root.gameObject();
        }
    }
    eng::Object::Destroy(copy, kHitboxLifetime);
}

void from_json(const eng::Json& json, StateHitbox& behaviour) {
    behaviour.hitboxPrefabs = json.value("hitboxPrefabs", behaviour.hitboxPrefabs);
}
