#include "game/combat/EnemyAgent.h"

#include <limits>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/async/Awaiters.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/WorldLabel.h"
#include "game/combat/BaseCampRadius.h"
#include "game/combat/CastAttack.h"
#include "game/combat/EnemyAttack.h"
#include "game/combat/HealthSystem.h"
#include "game/combat/RES.h"
#include "game/combat/Spawner.h"
#include "game/core/DATA.h"

namespace {

constexpr float kNoPlayer = std::numeric_limits<float>::infinity();
constexpr eng::Vector3 kDebugTextAt{0, 2, 0};
constexpr float kDebugFontSize = 5;

}  // namespace

const char* EnemyAgent::StateName(State state) {
    static constexpr const char* kNames[] = {"Idle", "Move", "Aim", "Attack", "Waiting", "TakeDamage", "Die"};
    return kNames[static_cast<int>(state)];
}

float EnemyAgent::Now() const {
    return eng::Time::time;
}

void EnemyAgent::Start() {
    enemyList = RES::EnemyList();
    enemyList->AddOnce(&gameObject());
    homePosition = transform().position();
    if (agent) agent->speed = moveSpeed;
    lastAttack = Now() - attackRate;
    lastCast = Now() - castRate;
    state = State::Idle;
    loggedState = state;
    if (debugging) {
        auto& label = eng::GameObject::Create("DebugText", &transform());
        label.transform().SetLocalPosition(kDebugTextAt);
        debugText = &label.AddComponent<eng::WorldLabel>();
        debugText->fontSize = kDebugFontSize;
    }
    currentWaitTime = waitTime;
    attack = GetComponent<EnemyAttack>();
    cast = GetComponent<CastAttack>();
    complete = agent && animator && attack;
    if (!complete)
        eng::Log::Warning("EnemyAgent '" + gameObject().name() + "' lacks " +
                          (!agent      ? "a nav agent"
                           : !animator ? "an animator"
                                       : "an attack") +
                          "; it stands still");
}

void EnemyAgent::Update() {
    if (dead) return;
    WaitForPlayer();
    if (dead) return;
    if (complete) {
        Brain();
        CastUpdate();
    }
    recover();
    if (debugging && debugText) debugText->text = StateName(state);
}

void EnemyAgent::OnAnimationEvent(const eng::AnimationEvent& event) {
    if (event.functionName == "DoAttack")
        DoAttack(event.floatParameter);
    else if (event.functionName == "PauseAnim")
        PauseAnim(event.floatParameter);
    else if (event.functionName == "Finish")
        Finish();
}

bool EnemyAgent::FindPlayer() {
    if (player) return true;
    if (Now() - lookTime <= kPlayerSearchInterval) return false;
    eng::GameObject* found = eng::GameObject::FindWithTag("Player");
    if (!found) {
        lookTime = Now();
        return false;
    }
    player = found;
    playerFound = true;
    playerHealthSystem = found->GetComponent<HealthSystem>();
    return true;
}

bool EnemyAgent::PlayerInSafeZone() const {
    return player && eng::Distance(player->transform().position(), eng::Vector3(0)) <
                         BaseCampRadius::GetMaxRadiusPlayer() + kSafeZoneMargin;
}

void EnemyAgent::WaitForPlayer() {
    if (!FindPlayer()) return;
    const float distance = eng::Distance(player->transform().position(), transform().position());
    if (!PlayerInSafeZone() && distance <= sensRange) {
        currentWaitTime = waitTime;
        return;
    }
    currentWaitTime -= eng::Time::deltaTime;
    if (currentWaitTime <= 0) Despawn();
}

void EnemyAgent::Despawn() {
    state = State::Die;
    dead = true;
    LeaveLists();
    EnableAgent(false);
    ForceDestroy();
}

void EnemyAgent::ForceDestroy() {
    Destroy(gameObject());
}

void EnemyAgent::Brain() {
    if (!FindPlayer()) return;
    const bool playerAlive = !playerHealthSystem || playerHealthSystem->alive;
    distanceToPlayer =
        playerAlive ? eng::Distance(player->transform().position(), transform().position()) : kNoPlayer;
    if (PlayerInSafeZone()) state = State::Idle;
    LogStateChange();
    switch (state) {
        case State::Idle:
            StepIdle();
            break;
        case State::Move:
            StepMove();
            break;
        case State::Aim:
            StepAim();
            break;
        case State::Attack:
            StepAttack();
            break;
        case State::Waiting:
            StepWaiting();
            break;
        case State::TakeDamage:
            break;
        case State::Die:
            SetMove(false);
            break;
    }
}

void EnemyAgent::LogStateChange() {
    if (state == loggedState) return;
    loggedState = state;
    eng::Log::Info(std::string("State enemy : ") + StateName(state));
}

void EnemyAgent::StepIdle() {
    if (distanceToPlayer <= sensRange && !PlayerInSafeZone()) {
        EnableAgent(true);
        Walk(player->transform().position());
        isInRange = false;
        SetMove(true);
        state = State::Move;
        return;
    }
    isInRange = false;
    const float toHome = eng::Distance(transform().position(), homePosition);
    if (toHome > kHomeReach && animator->GetBool("Move")) {
        lastDistance = toHome;
        SetMove(true);
        if (agent->enabled()) Walk(homePosition);
    } else {
        EnableAgent(false);
        SetMove(false);
    }
}

void EnemyAgent::StepMove() {
    EnableAgent(true);
    if (distanceToPlayer <= attackRange) {
        Walk(transform().position());
        isInRange = true;
        SetMove(false);
        state = State::Aim;
    } else {
        state = State::Idle;
        SetMove(true);
    }
}

void EnemyAgent::StepAim() {
    if (distanceToPlayer > attackRange) {
        if (!isAttacking) state = State::Move;
        return;
    }
    EnableAgent(false);
    const eng::Vector3 toPlayer = player->transform().position() - transform().position();
    if (glm::dot(toPlayer, toPlayer) > 0) transform().SetRotation(eng::LookRotation(toPlayer));
    if (Now() - lastAttack > attackRate) {
        isAttacking = true;
        timeInAttack = 0;
        animator->SetTrigger("Attack");
        lastAttack = Now();
    }
}

void EnemyAgent::StepAttack() {
    timeInAttack += eng::Time::deltaTime;
    const eng::Vector3 toPlayer = player->transform().position() - transform().position();
    const eng::Vector3 flat{toPlayer.x, 0, toPlayer.z};
    if (glm::dot(flat, flat) > 0)
        transform().SetRotation(
            eng::Slerp(transform().rotation(), eng::LookRotation(flat), eng::Time::deltaTime * aimSpeed));
    if (timeInAttack > kMaxSecondsInAttack) {
        isAttacking = false;
        state = State::Waiting;
    }
}

void EnemyAgent::StepWaiting() {
    EnableAgent(true);
    eng::Vector3 destination = player->transform().position();
    if (distanceToPlayer <= attackRange) {
        const float x = eng::Random::Range(-attackRange, attackRange);
        const float z = eng::Random::Range(-attackRange, attackRange);
        destination += eng::Vector3(x, 0, z);
    }
    Walk(destination);
    SetMove(true);
    if (Now() - lastAttack > attackRate) state = State::Move;
}

void EnemyAgent::CastUpdate() {
    if (state == State::Idle || Now() - lastCast <= castRate || isAttacking || !cast) return;
    lastCast = Now();
    animator->CrossFadeInFixedTime("Cast", 0);
    cast->DoCast();
}

void EnemyAgent::TakeDamage(int damage, bool crit) {
    if (dead) return;
    if (!isAttacking) {
        isTakeDamage = true;
        if (agent && agent->enabled()) agent->isStopped = true;
        if (animator) animator->SetTrigger("Damaged");
        recoverFromAttack = kHitReactionSeconds;
    }
    const auto sheet = RES::PlayerData();
    const float damageF = static_cast<float>(damage);
    int hit = eng::Mathf::RoundToInt(damageF + sheet->armorPenetration * damageF);
    auto* health = GetComponent<HealthSystem>();
    const bool firstHit = health && health->health >= health->maxHealth && !gameObject().CompareTag("Player");
    if (firstHit && sheet->increaseFirstDamage > 0)
        hit += eng::Mathf::RoundToInt(sheet->increaseFirstDamage * static_cast<float>(hit));
    if (health && health->TakeDamage(hit, crit, firstHit)) {
        state = State::Die;
        Die();
    }
}

void EnemyAgent::recover() {
    if (!isTakeDamage) return;
    recoverFromAttack -= eng::Time::deltaTime;
    if (recoverFromAttack > 0) return;
    isTakeDamage = false;
    if (agent && agent->enabled()) agent->isStopped = false;
}

void EnemyAgent::Die() {
    if (dead) return;
    dead = true;
    EnableAgent(false);
    LeaveLists();
    if (auto* collider = GetComponent<eng::Collider>()) collider->SetEnabled(false);
    if (DATA::d) {
        ++DATA::d->playerData.lifetimeStats.killEnemiesCount;
        DATA::d->SaveData();
    }
}

void EnemyAgent::LeaveLists() {
    if (enemyList) {
        enemyList->Remove(&gameObject());
        enemyList->RemoveDestroyed();
    }
    if (Spawner::instance) Spawner::instance->RemoveEnemy(gameObject());
}

void EnemyAgent::DoAttack(float wait) {
    if (dead) return;
    eng::Log::Info("EnemyAgent - DoAttack");
    if (attack) attack->DoAttack(wait);
    if (wait > 0) StartTask(SetState(State::Attack, wait * 0.5f));
    if (debugging) eng::Log::Info(gameObject().name() + " Do Attack");
}

eng::Task EnemyAgent::SetState(State newState, float wait) {
    co_await eng::Delay(static_cast<int>(wait * 1000));
    if (!dead && state != State::Die) state = newState;
}

void EnemyAgent::PauseAnim(float t) {
    if (dead) return;
    state = State::Attack;
    auto* body = skinnedMeshRenderer.get();
    if (!body) return;
    // The body's own colour is taken when a wind-up starts; a second call during it keeps it.
    if (!windingUp) colorBeforeWindUp = body->color;
    windingUp = true;
    windUp.Kill(false);
    if (animator) animator->speed = kWindUpAnimationSpeed;
    const float slow = RES::PlayerData()->slowEnemyAttackSpeed;
    const float duration = (t != 0 ? t : kDefaultWindUp) * (slow != 0 ? slow : 1);
    windUp = eng::Tween::Color(*body, kWindUpColor, duration)
                 .SetEase(eng::Ease::InOutCubic)
                 .OnComplete([self = eng::Ref<EnemyAgent>(this)] {
                     if (!self) return;
                     if (self->skinnedMeshRenderer)
                         self->skinnedMeshRenderer->color = self->colorBeforeWindUp;
                     if (self->animator) self->animator->speed = 1;
                     self->windingUp = false;
                 });
}

void EnemyAgent::Finish() {
    if (dead) return;
    isAttacking = false;
    EnableAgent(true);
    state = State::Waiting;
    if (debugging) eng::Log::Info("Finish Attack");
}

void EnemyAgent::ForceToHomePosition() {
    transform().SetPosition(homePosition);
    dead = false;
    SetMove(true);
    EnableAgent(true);
    state = State::Idle;
    if (enemyList) enemyList->AddOnce(&gameObject());
}

void EnemyAgent::SetMaxHp(float hp) {
    maxHP = static_cast<int>(hp);
}

void EnemyAgent::EnableAgent(bool enabled) {
    if (agent) agent->SetEnabled(enabled);
}

void EnemyAgent::Walk(eng::Vector3 to) {
    if (agent) agent->SetDestination(to);
}

void EnemyAgent::SetMove(bool moving) {
    if (animator) animator->SetBool("Move", moving);
}
