#include "game/combat/AttackSystem.h"

#include <string>

#include "engine/assets/Prefabs.h"
#include "engine/assets/Resources.h"
#include "engine/async/Awaiters.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "game/combat/EnemyAgent.h"
#include "game/combat/Hitbox.h"
#include "game/combat/ProjectileMover.h"
#include "game/combat/RES.h"
#include "game/core/SFXManager.h"
#include "game/core/SoundEffect.h"
#include "game/home/BagSystem.h"
#include "game/tutorial/TutorialFerrowind.h"

namespace {

constexpr float kMeleeWindUp = 0.25f;  // of the step's duration
constexpr float kRangedWindUp = 0.1f;
constexpr float kChoppingSlowdown = 0.75f;  // a tree's steps take this much longer
constexpr float kEffectLifetime = 1;        // seconds
constexpr float kProjectileLifetime = 3;
constexpr float kMinTurnSquared = 9.9999994e-11f;

int Milliseconds(float seconds) {
    return static_cast<int>(seconds * 1000);
}

// Real-time milliseconds, then on for as long as the game is paused: no step of a combo
// happens at time scale 0.
eng::Task WaitUnpaused(int milliseconds) {
    co_await eng::Delay(milliseconds);
    co_await eng::WaitUntil([] { return eng::Time::timeScale > 0; });
}

}  // namespace

void AttackSystem::Awake() {
    inputChannel = RES::InputChannel();
    playerData = RES::PlayerData();
}

void AttackSystem::Start() {
    if (eng::Transform* point = transform().Find("FirePoint"))
        firePoint = &point->gameObject();
    else
        eng::Log::Warning("AttackSystem: '" + gameObject().name() +
                          "' has no FirePoint; attacks start at its feet");
    targetSystem = GetComponent<TargetSystem>();
    mover = GetComponent<TolvaneEngine::TolvaneMover>();
    animator = gameObject().GetComponentInChildren<eng::Animator>();
    healthBar = gameObject().GetComponentInChildren<eng::HealthBar>(true);
    healthSystem = GetComponent<HealthSystem>();
}

void AttackSystem::OnEnable() {
    joystickHandle_ = inputChannel->JoystickUpdate += [this](eng::Vector2 value) { OnJoystickUpdate(value); };
}

void AttackSystem::OnDisable() {
    inputChannel->JoystickUpdate -= joystickHandle_;
}

void AttackSystem::OnJoystickUpdate(eng::Vector2 /*value*/) {
    isCanceling = true;
}

bool AttackSystem::PlayerDown() const {
    return (healthSystem && !healthSystem->alive) || playerData->currentHealth <= 0;
}

void AttackSystem::Update() {
    if (TutorialFerrowind::OnTutorial() || PlayerDown()) return;
    if (inputChannel->IsDashing) {
        isCanceling = true;
        return;
    }
    if (!playerData->weapon) return;
    const float reach = playerData->Reach();
    if (targetSystem) targetSystem->radius = reach;
    if (animator && animator->GetFloat("Move") > 0) {
        if (!isMoving) {
            isMoving = true;
            animator->CrossFadeInFixedTime("Locomotive", 0);
        }
        return;
    }
    if (mover && mover->isDashing) return;
    if (BagSystem::Instance && BagSystem::Instance->CheckBag()) {
        eng::Log::Info("Check bag : True");
        return;
    }
    if (!HasTarget()) return;
    FaceTarget();
    if (targetSystem->currentTargetDistance <= reach && !doCombo && eng::Time::timeScale > 0)
        StartTask(StartCombo());
}

void AttackSystem::FaceTarget() {
    const eng::Vector3 own = transform().position();
    const eng::Vector3 target = targetSystem->currentTarget->transform().position();
    const eng::Vector3 direction{target.x - own.x, 0, target.z - own.z};
    if (glm::dot(direction, direction) >= kMinTurnSquared)
        transform().SetRotation(eng::LookRotation(direction, eng::kVectorUp));
}

eng::Task AttackSystem::StartCombo() {
    doCombo = true;
    isCanceling = false;
    currentCombo = 0;
    curAnimatorController = animator ? animator->runtimeAnimatorController() : nullptr;
    TimeSteps();

    for (size_t i = 0; i < comboList.size(); ++i) {
        const ComboList step = comboList[i];
        const std::shared_ptr<WeaponSO> weapon = playerData->weapon;
        if (!weapon || !CanSeeTarget() || isCanceling || !HasTarget()) {
            doCombo = false;
            co_return;
        }
        isMoving = false;
        currentTarget = targetSystem->currentTarget;
        if (animator) animator->CrossFadeInFixedTime(step.animationName, fadeTime);
        PlaySwingSound(*weapon);
        const StepHit hit = RollStepHit();
        if (weapon->weaponType == WeaponSO::WeaponType::Melee)
            StartTask(MeeleAttack(step.waitTime, hit.damage, hit.critical, kMeleeHitTime));
        else
            StartTask(RangeAttack(step.waitTime, hit.damage, hit.critical));
        playerData->currentShadowStepDamage = 1;  // a dash's bonus serves one step
        co_await WaitUnpaused(Milliseconds(step.waitTime));
        ++currentCombo;
    }
    doCombo = false;
}

void AttackSystem::TimeSteps() {
    const float offset = playerData->weapon ? playerData->weapon->offsetTime * playerData->attackSpeed : 0;
    const auto* targeting = GetComponent<TargetSystem>();
    const bool chopping = targeting && targeting->isChopping;
    for (ComboList& step : comboList) {
        const auto clip = GetAnimationClip(step.animationName);
        if (!clip)
            eng::Log::Warning("AttackSystem: no animation clip for the combo step '" + step.animationName +
                              "'");
        step.waitTime = (clip ? clip->length : 0) + offset;
        if (chopping) step.waitTime += step.waitTime * kChoppingSlowdown;
    }
}

AttackSystem::StepHit AttackSystem::RollStepHit() const {
    const int base =
        eng::Mathf::RoundToInt(playerData->damageBoost * static_cast<float>(playerData->talentDamage));
    StepHit hit{eng::Mathf::RoundToInt(static_cast<float>(base) * playerData->currentShadowStepDamage),
                false};
    hit.critical = eng::Random::value() < playerData->criticalChance;
    if (hit.critical)
        hit.damage = eng::Mathf::RoundToInt(playerData->criticalDamage * static_cast<float>(hit.damage));
    return hit;
}

void AttackSystem::PlaySwingSound(const WeaponSO& weapon) const {
    if (SFXManager::s && !weapon.soundEffect.empty())
        SFXManager::s->PlaySFX(eng::Resources::Load<SoundEffect>(weapon.soundEffect));
}

eng::Task AttackSystem::MeeleAttack(float animTime, int damage, bool crit, float hitTime) {
    const int windUp = Milliseconds(animTime * kMeleeWindUp);
    StartTask(LockAttack(windUp));
    co_await WaitUnpaused(windUp);
    if (isCanceling) co_return;
    SpawnHitBox(damage, hitTime, crit);
    LifeStealFrom(damage);
    const std::shared_ptr<WeaponSO> weapon = playerData->weapon;
    if (weapon && currentCombo < static_cast<int>(weapon->comboVfx.size()))
        SpawnEffect(weapon->comboVfx[static_cast<size_t>(currentCombo)]);
}

eng::Task AttackSystem::RangeAttack(float animTime, int damage, bool crit) {
    const int windUp = Milliseconds(animTime * kRangedWindUp);
    StartTask(LockAttack(windUp));
    co_await WaitUnpaused(windUp);
    if (isCanceling) co_return;
    const std::shared_ptr<WeaponSO> weapon = playerData->weapon;
    if (!weapon) co_return;
    eng::GameObject* shot = eng::Instantiate(weapon->projectile, FirePosition(), FireRotation());
    if (shot)
        if (auto* flight = shot->GetComponent<ProjectileMover>()) {
            flight->speed = weapon->projectileSpeed;
            flight->OnHit += [damage, crit](eng::GameObject& hit) {
                if (auto* enemy = hit.GetComponent<EnemyAgent>()) enemy->TakeDamage(damage, crit);
            };
        }
    LifeStealFrom(damage);
    if (shot) {
        if (auto* particles = shot->GetComponentInChildren<eng::ParticleSystem>()) particles->Play();
        if (auto* collider = shot->GetComponent<eng::Collider>()) collider->SetEnabled(true);
        eng::Object::Destroy(shot, kProjectileLifetime);
    }
    if (!weapon->swingEffect.empty()) SpawnEffect(weapon->swingEffect);
}

eng::Task AttackSystem::LockAttack(int milliseconds) {
    attackLock = true;
    co_await eng::Delay(milliseconds);
    attackLock = false;
}

eng::Task AttackSystem::StopMoving() {
    const std::shared_ptr<WeaponSO> weapon = playerData->weapon;
    if (!weapon || weapon->stopMovingTime <= 0 || !mover) co_return;
    mover->canMove = false;
    co_await eng::Delay(Milliseconds(weapon->stopMovingTime));
    if (mover) mover->canMove = true;
}

eng::GameObject* AttackSystem::SpawnHitBox(int damage, float hitTime, bool crit) {
    if (!playerData->weapon) return nullptr;
    eng::GameObject* copy = eng::Instantiate(playerData->weapon->projectile, FirePosition(), FireRotation());
    if (!copy) return nullptr;
    if (auto* hitbox = copy->GetComponentInChildren<Hitbox>()) {
        hitbox->damage = damage;
        hitbox->critical = crit;
    }
    eng::Object::Destroy(copy, hitTime);
    return copy;
}

void AttackSystem::LifeStealFrom(int damage) {
    if (!gameObject().CompareTag("Player") || playerData->lifesteal <= 0) return;
    if (auto* health = GetComponent<HealthSystem>())
        health->LifeSteal(eng::Mathf::CeilToInt(playerData->lifesteal * static_cast<float>(damage)));
}

void AttackSystem::SpawnEffect(const std::string& prefab) {
    const float offset = playerData->weapon ? playerData->weapon->comboOffsetZ : 0;
    const eng::Quaternion rotation = FireRotation();
    const eng::Vector3 position = FirePosition() + rotation * eng::kVectorForward * offset;
    if (eng::GameObject* effect = eng::Instantiate(prefab, position, rotation))
        eng::Object::Destroy(effect, kEffectLifetime);
}

bool AttackSystem::CanSeeTarget() const {
    if (targetSystem && targetSystem->currentTargetDistance <= kAlwaysVisibleDistance) return true;
    if (!playerData->weapon) return true;
    const eng::Vector3 forward = transform().forward();
    eng::RaycastHit hit;
    if (!eng::Physics::Raycast(FirePosition() + forward, forward, hit, playerData->Reach() * 2)) return true;
    return !(hit.collider && hit.collider->gameObject().CompareTag("Obstacle"));
}

bool AttackSystem::CanAttack() const {
    return HasTarget() && playerData->weapon && targetSystem->currentTarget == currentTarget &&
           targetSystem->currentTargetDistance <= playerData->Reach();
}

std::shared_ptr<const eng::AnimationClip> AttackSystem::GetAnimationClip(std::string_view name) const {
    if (!animator || !animator->runtimeAnimatorController()) return nullptr;
    for (auto& clip : animator->runtimeAnimatorController()->animationClips())
        if (clip->name.find(name) != std::string::npos) return clip;
    return nullptr;
}

eng::Vector3 AttackSystem::FirePosition() const {
    return firePoint ? firePoint->transform().position() : transform().position();
}

eng::Quaternion AttackSystem::FireRotation() const {
    return firePoint ? firePoint->transform().rotation() : transform().rotation();
}
