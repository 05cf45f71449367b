#pragma once
#include <string>

#include "engine/anim/StateMachineBehaviour.h"
#include "engine/assets/Json.h"

namespace eng {
class Transform;
}

// On a looping gathering state: spawns the worker's pick hitbox once per cycle, at 40 % of the
// first play and at 20 % of every later loop.
class StateHitbox : public eng::StateMachineBehaviour {
public:
    static constexpr float kHitboxLifetime = 0.1f;  // seconds

    std::string hitboxPrefabs;  // the template; its first child carries the Hitbox
    bool summoned = false;      // this cycle's hitbox is out

    // Makes the behaviour available to controllers as {"type": "StateHitbox", "hitboxPrefabs": ...}.
    static void Register();

    void OnStateUpdate(eng::Animator& animator, const eng::AnimatorStateInfo& stateInfo) override;
    void SummonHitBox(eng::Transform& root);
    void DontSummon() { summoned = false; }
};

void from_json(const eng::Json& json, StateHitbox& behaviour);
