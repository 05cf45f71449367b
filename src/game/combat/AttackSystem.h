#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/RuntimeAnimatorController.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/HealthBar.h"
#include "game/TolvaneEngine/Scripts/Actors/InputChannel.h"
#include "game/TolvaneEngine/Scripts/Actors/TolvaneMover.h"
#include "game/combat/ComboList.h"
#include "game/combat/HealthSystem.h"
#include "game/combat/TargetSystem.h"
#include "game/config/PlayerSO.h"

// Attacks by itself: while the player stands still near a target within the weapon's range it
// plays the combo, step by step, each turning to the target, swinging and, after a wind-up,
// spawning a hitbox (melee) or firing a projectile (ranged). Any stick movement or a dash
// cancels the running combo. Nothing of a combo goes on while the game is paused (time scale 0).
class AttackSystem : public eng::Component {
public:
    static constexpr float kMeleeHitTime = 0.1f;           // seconds a melee hitbox lives
    static constexpr float kAlwaysVisibleDistance = 1.5f;  // nearer targets need no line of sight

    std::shared_ptr<TolvaneEngine::InputChannel> inputChannel;
    std::shared_ptr<PlayerSO> playerData;
    float fadeTime = 0.03f;               // seconds of cross-fade into each step
    eng::Ref<eng::GameObject> firePoint;  // the child "FirePoint"
    eng::Ref<TargetSystem> targetSystem;
    eng::Ref<TolvaneEngine::TolvaneMover> mover;
    eng::Ref<eng::Animator> animator;
    std::shared_ptr<const eng::RuntimeAnimatorController> curAnimatorController;
    std::vector<ComboList> comboList;  // set by the scene, played in order
    bool doCombo = false;              // a combo runs
    bool isMoving = false;             // the locomotion fade was made since the last step
    bool isCanceling = false;
    bool attackLock = false;  // a wind-up runs
    eng::Ref<eng::GameObject> currentTarget;
    eng::Ref<eng::HealthBar> healthBar;
    int currentCombo = 0;  // the step now playing
    eng::Ref<HealthSystem> healthSystem;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // A copy of the weapon's hitbox template at the fire point, removed after `hitTime` seconds.
    eng::GameObject* SpawnHitBox(int damage, float hitTime, bool crit);
    eng::Task StartCombo();
    eng::Task MeeleAttack(float animTime, int damage, bool crit, float hitTime);
    eng::Task RangeAttack(float animTime, int damage, bool crit);
    eng::Task LockAttack(int milliseconds);
    eng::Task StopMoving();
    bool CanSeeTarget() const;
    bool CanAttack() const;
    // The first clip of the animation in use whose name contains `name`.
    std::shared_ptr<const eng::AnimationClip> GetAnimationClip(std::string_view name) const;
    void OnJoystickUpdate(eng::Vector2 value);

private:
    bool PlayerDown() const;
    bool HasTarget() const { return targetSystem && targetSystem->currentTarget; }
    void FaceTarget();
    struct StepHit {
        int damage;
        bool critical;
    };
    void TimeSteps();
    StepHit RollStepHit() const;
    void PlaySwingSound(const WeaponSO& weapon) const;
    void LifeStealFrom(int damage);
    void SpawnEffect(const std::string& prefab);
    eng::Vector3 FirePosition() const;
    eng::Quaternion FireRotation() const;

    eng::Event<eng::Vector2>::Handle joystickHandle_ = 0;
};
