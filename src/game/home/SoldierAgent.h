#pragma once
#include "engine/anim/Animator.h"
#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/WorldLabel.h"
#include "game/home/FormationPosition.h"

namespace eng {
class Collider;
}

// One soldier escorting the player on a nav agent: keeps to spots near the player, chases enemies
// it senses and strikes them, and after dying returns near the player.
class SoldierAgent : public eng::Component, public eng::IAnimationEventReceiver {
public:
    enum class State { Idle = 0, Follow = 1, Attack = 2, Die = 3, Targeting = 4 };

    eng::Vector3 targetPosition{0};  // the current spot near the player
    bool debugging = false;
    eng::Ref<eng::WorldLabel> debugText;
    float followDistance = 3;
    float respawnTime = 10;
    float currentRespawnTime = 0;
    eng::Vector3 spawnPosition{0};
    bool isRespawning = false;
    eng::Ref<eng::GameObject> player;
    bool playerFound = false;
    float lookTime = -1e9f;  // of the last failed player search
    eng::Ref<eng::NavMeshAgent> agent;
    eng::Ref<eng::Animator> animator;  // bool "Move", trigger "Attack"
    eng::Ref<eng::MeshRenderer> skinnedMeshRenderer;
    float moveSpeed = 5;
    float targetSensRange = 10;
    float attackRange = 2;
    float attackRate = 1.15f;
    float timeIdle = 1.5f;
    float AtkDamage = 1;
    float aimSpeed = 4;
    float lastAttack = 0;
    float timeInAttack = 0;
    bool isAttacking = false;
    float distanceToPlayer = 0;
    FormationPosition currentPosition = FormationPosition::Front;
    float positionUpdateTime = 5;
    float lastPositionUpdate = 0;
    State state = State::Idle;
    bool onMoving = false;
    bool onIdle = false;
    float timerIdle = 0;
    bool seeingEnemy = false;
    eng::Ref<eng::GameObject> enemyTarget;

    static constexpr float kPlayerSearchEvery = 0.2f;
    static constexpr float kChaseReach = 2;     // stands still this near the chased enemy
    static constexpr float kAttackSeconds = 1;  // a strike's state ends after this at the latest
    static constexpr float kFarFactor = 1.5f;   // of followDistance: farther means follow

    void Start() override;
    void Update() override;
    void OnAnimationEvent(const eng::AnimationEvent& event) override;

    void Brain();
    bool FindPlayer();
    eng::Vector3 FindValidSpawnPosition() const;
    eng::Vector3 GetFormationPosition() const { return FindValidSpawnPosition(); }
    eng::Vector3 GetPositionAroundPlayer(FormationPosition slot) const;
    void Attack(eng::GameObject& enemy);
    void Finish();
    void OnAttackAnimationEnd() { Finish(); }
    void Die();
    void StartRespawn();
    void HandleRespawn();
    void Respawn();
    bool IsAttacking() const { return isAttacking; }

    // Dead, inactive or destroyed: no longer worth chasing.
    static bool Gone(const eng::GameObject* enemy);

private:
    void Idle();
    void Follow();
    void Targeting();
    void SetMove(bool moving);
    void SetAgent(bool enabled);
    // Plans a path only to a new point; the walk to the same one goes on.
    void GoTo(eng::Vector3 point);
    // The first live "Enemy" among the colliders within `radius`.
    eng::GameObject* FirstEnemyWithin(float radius) const;
    static FormationPosition RandomSlot();
    static const char* NameOf(State state);
    static const char* NameOf(FormationPosition slot);

    eng::Vector3 planned{0};  // the agent's last destination asked for
};
