#include "game/home/SoldierAgent.h"

#include <string>

#include "engine/anim/AnimationEvent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/combat/DashLayerPass.h"
#include "game/combat/EnemyAgent.h"
#include "game/combat/HealthSystem.h"
#include "game/combat/IDamageable.h"

namespace {

constexpr float kLabelHeight = 2;
constexpr float kLabelSize = 14;
constexpr float kSlotJitter = 0.5f;
constexpr float kWalkEnded = 0.01f;  // the agent halts at its stopping distance, give or take

eng::Vector3 Around(const eng::Transform& player, float followDistance) {
    const float angle = eng::Random::Range(0.0f, 360.0f);
    const float distance = eng::Random::Range(0.8f * followDistance, 1.2f * followDistance);
    return player.position() + distance * (eng::Euler(0, angle, 0) * player.forward());
}

}  // namespace

void SoldierAgent::Start() {
    if (agent) agent->speed = moveSpeed;
    state = State::Idle;
    lastAttack = eng::Time::time - attackRate;
    spawnPosition = transform().position();
    targetPosition = spawnPosition;
    currentPosition = RandomSlot();
    lastPositionUpdate = eng::Time::time;
    timerIdle = 0;
    if (!debugging) return;
    auto& label = eng::GameObject::Create("DebugText", &transform());
    label.transform().SetLocalPosition({0, kLabelHeight, 0});
    debugText = label.AddComponent<eng::WorldLabel>();
    debugText->fontSize = kLabelSize;
}

void SoldierAgent::Update() {
    if (!FindPlayer()) return;
    if (isRespawning) {
        HandleRespawn();
        return;
    }
    if (eng::Time::time - lastPositionUpdate > positionUpdateTime) {
        currentPosition = RandomSlot();
        lastPositionUpdate = eng::Time::time;
    }
    Brain();
    if (debugText) debugText->text = std::string(NameOf(state)) + " - " + NameOf(currentPosition);
}

bool SoldierAgent::FindPlayer() {
    if (player) return playerFound = true;
    playerFound = false;
    if (eng::Time::time - lookTime < kPlayerSearchEvery) return false;
    player = eng::GameObject::FindWithTag("Player");
    if (!player) lookTime = eng::Time::time;
    return playerFound = static_cast<bool>(player);
}

eng::Vector3 SoldierAgent::FindValidSpawnPosition() const {
    return player ? Around(player->transform(), followDistance) : transform().position();
}

eng::Vector3 SoldierAgent::GetPositionAroundPlayer(FormationPosition slot) const {
    if (!player) return transform().position();
    const eng::Transform& at = player->transform();
    eng::Vector3 spot = at.position();
    switch (slot) {
        case FormationPosition::Front:
            spot += followDistance * at.forward();
            break;
        case FormationPosition::Back:
            spot -= followDistance * at.forward();
            break;
        case FormationPosition::Left:
            spot -= followDistance * at.right();
            break;
        case FormationPosition::Right:
            spot += followDistance * at.right();
            break;
    }
    spot.x += eng::Random::Range(-kSlotJitter, kSlotJitter);
    spot.z += eng::Random::Range(-kSlotJitter, kSlotJitter);
    return spot;
}

void SoldierAgent::Brain() {
    const eng::Vector3 playerAt = player->transform().position();
    distanceToPlayer = eng::Distance(transform().position(), playerAt);
    if (!onMoving) {
        if (eng::Distance(targetPosition, playerAt) > kFarFactor * followDistance)
            targetPosition = FindValidSpawnPosition();
        if (onIdle) {
            targetPosition = FindValidSpawnPosition();
            onIdle = false;
        }
    }
    switch (state) {
        case State::Idle:
            Idle();
            break;
        case State::Follow:
            Follow();
            break;
        case State::Attack:
            timeInAttack += eng::Time::deltaTime;
            if (timeInAttack > kAttackSeconds) {
                isAttacking = false;
                state = State::Follow;
            }
            break;
        case State::Die:
            SetMove(false);
            SetAgent(false);
            SetEnabled(false);
            break;
        case State::Targeting:
            Targeting();
            break;
    }
}

void SoldierAgent::Idle() {
    if (distanceToPlayer > kFarFactor * followDistance) {
        SetAgent(true);
        GoTo(targetPosition);
        SetMove(true);
        state = State::Follow;
        return;
    }
    SetMove(false);
    timerIdle += eng::Time::deltaTime;
    if (timerIdle < timeIdle) return;
    timerIdle = 0;
    state = State::Follow;
    onIdle = true;
}

void SoldierAgent::Follow() {
    onMoving = true;
    SetAgent(true);
    GoTo(targetPosition);
    const float stopping = agent ? agent->stoppingDistance : 0;
    // A spot off the walkable ground (in the camp building) counts as reached where the walk ends.
    const bool walked = agent && agent->hasPath() && agent->remainingDistance() <= stopping + kWalkEnded;
    if (eng::Distance(transform().position(), targetPosition) <= stopping || walked) {
        SetMove(false);
        state = State::Idle;
        onMoving = false;
    } else {
        SetMove(true);
    }
    enemyTarget = FirstEnemyWithin(targetSensRange);
    if (enemyTarget) state = State::Targeting;
}

void SoldierAgent::Targeting() {
    if (Gone(enemyTarget.get())) {
        enemyTarget = nullptr;
        state = State::Follow;
        return;
    }
    const eng::Vector3 enemyAt = enemyTarget->transform().position();
    if (eng::Distance(transform().position(), enemyAt) <= kChaseReach) {
        SetAgent(false);
        SetMove(false);
    } else {
        SetAgent(true);
        SetMove(true);
        GoTo(enemyAt);
    }
    if (eng::Time::time - lastAttack <= attackRate) return;
    if (eng::GameObject* struck = FirstEnemyWithin(attackRange)) {
        const eng::Vector3 at = struck->transform().position();
        const eng::Vector3 level(at.x, transform().position().y, at.z);
        if (eng::Distance(level, transform().position()) > 0) transform().LookAt(level);
        Attack(*struck);
    }
}

eng::GameObject* SoldierAgent::FirstEnemyWithin(float radius) const {
    // Enemies and goblins stand on the enemy layer: the nodes around are never tested.
    for (eng::Collider* collider :
         eng::Physics::OverlapSphere(transform().position(), radius, 1 << DashLayerPass::kEnemyLayer)) {
        eng::GameObject& other = collider->gameObject();
        if (other.CompareTag("Enemy") && !Gone(&other)) return &other;
    }
    return nullptr;
}

bool SoldierAgent::Gone(const eng::GameObject* enemy) {
    if (!enemy || !enemy->activeInHierarchy()) return true;
    if (const auto* agent = enemy->GetComponent<EnemyAgent>(); agent && agent->IsDead()) return true;
    const auto* health = enemy->GetComponent<HealthSystem>();
    return health && !health->IsAlive();
}

void SoldierAgent::Attack(eng::GameObject& enemy) {
    isAttacking = true;
    timeInAttack = 0;
    if (animator) animator->SetTrigger("Attack");
    lastAttack = eng::Time::time;
    state = State::Attack;
    SetAgent(false);
    const int damage = static_cast<int>(AtkDamage);
    if (auto* target = enemy.GetComponent<EnemyAgent>())
        target->TakeDamage(damage, false);
    else if (auto* damageable = enemy.GetComponent<IDamageable>())
        damageable->TakeDamage(static_cast<float>(damage));
}

void SoldierAgent::Finish() {
    isAttacking = false;
    SetAgent(true);
    state = State::Follow;
}

void SoldierAgent::OnAnimationEvent(const eng::AnimationEvent& event) {
    if (event.functionName == "OnAttackAnimationEnd") OnAttackAnimationEnd();
}

void SoldierAgent::Die() {
    state = State::Die;
    SetAgent(false);
    if (auto* collider = GetComponent<eng::Collider>()) collider->SetEnabled(false);
    StartRespawn();
}

void SoldierAgent::StartRespawn() {
    isRespawning = true;
    currentRespawnTime = respawnTime;
    if (skinnedMeshRenderer) skinnedMeshRenderer->visible = false;
}

void SoldierAgent::HandleRespawn() {
    if (currentRespawnTime > 0) {
        currentRespawnTime -= eng::Time::deltaTime;
        return;
    }
    Respawn();
}

void SoldierAgent::Respawn() {
    if (!player) return;  // waits for a player to come back near
    transform().SetPosition(FindValidSpawnPosition());
    SetAgent(true);
    if (auto* collider = GetComponent<eng::Collider>()) collider->SetEnabled(true);
    if (skinnedMeshRenderer) skinnedMeshRenderer->visible = true;
    if (auto* health = GetComponent<HealthSystem>()) {
        health->ResetHealth();
        health->alive = true;  // its death counted once; it can be hurt and die again
    }
    state = State::Idle;
    isRespawning = false;
    isAttacking = false;
    SetMove(false);
    if (animator) {
        animator->ResetTrigger("Attack");
        animator->SetBool("Dead", false);  // its health's death set it; strikes need it clear
        animator->Play("Idle");
    }
}

void SoldierAgent::SetMove(bool moving) {
    if (animator) animator->SetBool("Move", moving);
}

void SoldierAgent::GoTo(eng::Vector3 point) {
    if (!agent || (agent->hasPath() && point == planned)) return;
    planned = point;
    agent->SetDestination(point);
}

void SoldierAgent::SetAgent(bool enabled) {
    if (agent) agent->SetEnabled(enabled);
}

FormationPosition SoldierAgent::RandomSlot() {
    return static_cast<FormationPosition>(eng::Random::Range(0, 4));
}

const char* SoldierAgent::NameOf(State state) {
    switch (state) {
        case State::Idle:
            return "Idle";
        case State::Follow:
            return "Follow";
        case State::Attack:
            return "Attack";
        case State::Die:
            return "Die";
        case State::Targeting:
            return "Targeting";
    }
    return "";
}

const char* SoldierAgent::NameOf(FormationPosition slot) {
    switch (slot) {
        case FormationPosition::Front:
            return "Front";
        case FormationPosition::Back:
            return "Back";
        case FormationPosition::Left:
            return "Left";
        case FormationPosition::Right:
            return "Right";
    }
    return "";
}
