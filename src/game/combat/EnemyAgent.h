#pragma once
#include <memory>

#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/assets/GameObjectList.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/tween/Tween.h"

namespace eng {
class Animator;
class MeshRenderer;
class NavMeshAgent;
class WorldLabel;
}  // namespace eng
class CastAttack;
class EnemyAttack;
class HealthSystem;

// The brain of an enemy: finds the player, chases it on the nav mesh within sensing range, stops
// and aims within attack range, triggers the attack animation at its rate, moves about between
// attacks, casts its skill when it has one and walks home when the player is gone. It despawns
// when the player stays away or in the camp's safe zone for `waitTime` seconds. Its attack
// animation calls DoAttack, PauseAnim and Finish; the hit itself is its EnemyAttack's.
class EnemyAgent : public eng::Component, public eng::IAnimationEventReceiver {
public:
    enum class State { Idle, Move, Aim, Attack, Waiting, TakeDamage, Die };

    static constexpr float kPlayerSearchInterval = 0.2f;  // seconds between two searches
    static constexpr float kSafeZoneMargin = 1;           // beyond the camp's radius
    static constexpr float kHomeReach = 0.1f;             // the walk home ends this near
    static constexpr float kMaxSecondsInAttack = 2;
    static constexpr float kHitReactionSeconds = 0.5f;
    static constexpr float kWindUpAnimationSpeed = 0.05f;
    static constexpr float kDefaultWindUp = 0.5f;  // seconds, for a PauseAnim of 0
    static constexpr eng::Color kWindUpColor{100, 100, 100, 100};

    eng::Vector3 homePosition{0};
    bool debugging = false;  // shows the state over the enemy and logs more
    eng::Ref<eng::WorldLabel> debugText;
    int maxSummon = 0;
    int minSummon = 0;
    int maxHP = 0;  // the health component takes its hit points from it
    eng::Ref<eng::GameObject> player;
    eng::Ref<HealthSystem> playerHealthSystem;
    bool playerFound = false;
    float lookTime = 0;  // of the last search that found no player
    std::shared_ptr<eng::GameObjectList> enemyList;
    eng::Ref<eng::NavMeshAgent> agent;
    eng::Ref<eng::Animator> animator;                 // bool "Move", triggers "Attack" and "Damaged"
    eng::Ref<eng::MeshRenderer> skinnedMeshRenderer;  // the body, flashed during a wind-up
    float moveSpeed = 0;
    float sensRange = 0;
    float attackRange = 0;
    float attackRate = 0;  // seconds between two attack triggers
    float aimSpeed = 4;
    float castRate = 8;
    float AtkDamage = 1;
    float lastAttack = 0;
    float timeInAttack = 0;
    float lastCast = 0;
    bool isAttacking = false;
    bool isTakeDamage = false;
    bool isInRange = false;
    float recoverFromAttack = 0;
    float distanceToPlayer = 0;
    State state = State::Idle;
    float lastDistance = 0;
    float waitTime = 3;  // seconds without the player before the enemy despawns
    float currentWaitTime = 0;

    void Start() override;
    void Update() override;
    void OnAnimationEvent(const eng::AnimationEvent& event) override;

    // How the game hurts an enemy: armour penetration and the first-hit bonus on top. A dead
    // enemy takes no hits.
    void TakeDamage(int damage, bool crit);
    // The attack animation's hit moment; with a wait above 0 the state turns to Attack half of
    // it later, unless the enemy died meanwhile.
    void DoAttack(float waitTime);
    // A wind-up: the body flashes bright and the animation slows for `t` seconds.
    void PauseAnim(float t);
    // The end of the attack animation.
    void Finish();
    // Back at home, alive and listed again (a respawn).
    void ForceToHomePosition();
    void SetMaxHp(float hp);

    // A kill: the enemy leaves the lists, stops and counts in the record, which is saved. Once.
    void Die();
    void ForceDestroy();
    bool FindPlayer();
    bool PlayerInSafeZone() const;
    void WaitForPlayer();
    void Brain();
    void CastUpdate();
    void recover();
    eng::Task SetState(State newState, float waitTime);

    bool IsDead() const { return dead; }
    bool IsAttacking() const { return isAttacking; }
    eng::NavMeshAgent* GetNavMeshAgent() const { return agent.get(); }
    eng::MeshRenderer* GetSkinMesh() const { return skinnedMeshRenderer.get(); }
    eng::Animator* GetAnimator() const { return animator.get(); }
    eng::GameObject* GetPlayer() const { return player.get(); }
    static const char* StateName(State state);

private:
    void StepIdle();
    void StepMove();
    void StepAim();
    void StepAttack();
    void StepWaiting();
    void EnableAgent(bool enabled);
    void Walk(eng::Vector3 to);
    void SetMove(bool moving);
    void LeaveLists();
    // Leaves without counting: the player stayed away or in the safe zone.
    void Despawn();
    void LogStateChange();
    float Now() const;

    bool dead = false;
    bool complete = false;  // the template has an agent, an animator and an attack
    EnemyAttack* attack = nullptr;
    CastAttack* cast = nullptr;
    State loggedState = State::Idle;
    bool windingUp = false;
    eng::Color colorBeforeWindUp;
    eng::Tween windUp;
};
