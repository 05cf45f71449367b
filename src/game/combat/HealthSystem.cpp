/*
 * Keeps an owner's hit points and takes it through damage, death and respawn, with differences
 * chosen by its tag. A hit passes in turn the alive check, the dash, the shield, evasion and
 * reduction, then the crit bonus, before it is subtracted; at zero or below, Die shuts down
 * movement and physics, clears alive and raises OnDie. Respawn undoes this in a task that sets
 * alive again only at its end; for the player it follows the closing of the game over canvas.
 * Feedback texts, bar, sounds and effects are optional and skipped when absent.
 */
#include "game/combat/HealthSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/assets/Prefabs.h"
#include "engine/async/Awaiters.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/TolvaneEngine/Scripts/Actors/HumanoidAnimationManager.h"
#include "game/TolvaneEngine/Scripts/Actors/TolvaneMover.h"
#include "game/combat/BaseCampRadius.h"
#include "game/combat/EnemyAgent.h"
#include "game/combat/RES.h"
#include "game/combat/Shield.h"
#include "game/core/CurrencyUI.h"
#include "game/core/GameplayManager.h"
#include "game/core/LifetimeCounters.h"
#include "game/core/SFXManager.h"
#include "game/home/BagSystem.h"

namespace {

constexpr float kEffectLifetime = 2;  // seconds
constexpr int kRespawnMilliseconds = 1000;
const eng::Vector3 kPlayerHome{0, 0, -2};
constexpr eng::Color kHealColor{1, 0, 0, 1};
constexpr const char* kFeedbackFailed = "MMf Feedback failed to call";
constexpr int kBossReward = 12;  // coins

// Null when the child or its component is absent; Show accepts that.
eng::Ref<eng::FloatingTextFeedback> FindFeedback(eng::Transform& owner, const char* name) {
    eng::Transform* child = owner.Find(std::string("DamageFeedback/") + name);
    return child ? child->gameObject().GetComponent<eng::FloatingTextFeedback>() : nullptr;
}

void StopPlayerInput() {
    auto channel = RES::InputChannel();
    channel->IsActive = false;
    channel->OnJoystickUpdated({0, 0});
}

}  // namespace

void HealthSystem::Start() {
    damageFeedback = FindFeedback(transform(), "NormalAttack");
    lifestealFeedback = FindFeedback(transform(), "Lifesteal");
    evasionFeedback = FindFeedback(transform(), "EvasionText");
    critFeedback = FindFeedback(transform(), "CritText");
    healthBar = gameObject().GetComponentInChildren<eng::HealthBar>(true);
    // What follows is for the player alone; enemies get their hit points from initHealthForEnemy.
    if (!gameObject().CompareTag("Player")) return;
    playerData = RES::PlayerData();
    playerData->LoadStats();
    isPlayer = true;
    currentTimeRestore = timeRestore;
    health = maxHealth = playerData->maxHealth;
    UpdateSlider();
    // The listener holds a Ref because it is not removed here: closing the canvas after this
    // object has gone then does nothing.
    if (GameplayManager::Instance)
        GameplayManager::Instance->AddListenerOnCanvasGameOverClosed([self = eng::Ref<HealthSystem>(this)] {
            if (self) self->Respawn();
        });
}

void HealthSystem::Update() {
    if (eng::Input::GetKeyDown(eng::KeyCode::L)) RespawnByDeveloperKey();
    if (gameObject().CompareTag("Player") || gameObject().CompareTag("Soldier")) Regenerate();
}

void HealthSystem::RespawnByDeveloperKey() {
    // The player's game over, shown or still waiting, is closed as its button does, and the
    // close respawns the player.
    GameplayManager* hub = GameplayManager::Instance.get();
    if (isPlayer && hub && hub->IsGameOver())
        hub->CloseCanvasGameOver();
    else
        Respawn();
}

void HealthSystem::Regenerate() {
    // The tick timer runs only while the owner is alive, hurt and near the world's origin, and
    // otherwise keeps its value. With a maximum of 200 and the default 5 percent, a tick heals 10.
    if (!alive || health >= maxHealth) return;
    if (eng::Distance(transform().position(), eng::Vector3(0)) > BaseCampRadius::GetMaxRadiusPlayer()) return;
    if (currentTimeRestore <= 0) {
        RestoreHeal(amountToRestore * static_cast<float>(maxHealth) / 100);
        currentTimeRestore = timeRestore;
    } else {
        currentTimeRestore -= eng::Time::deltaTime;
    }
}

bool HealthSystem::TakeDamage(int damage, bool crit, bool firstDamage) {
    if (!alive) return false;
    // Both are needed: the flag on the owner and a mover in mid-dash. An owner without a mover is
    // hit as usual.
    if (invincibleDash) {
        auto* mover = GetComponent<TolvaneEngine::TolvaneMover>();
        if (mover && mover->isDashing) return false;
    }
    bool onPlayer = gameObject().CompareTag("Player");
    // One charge swallows the whole hit, whatever its size, before evasion is rolled and without
    // the hit sound or effect.
    if (onPlayer && playerData && playerData->currentShieldCount > 0) {
        if (Shield::instance)
            Shield::instance->DecreseShield();
        else
            --playerData->currentShieldCount;
        return false;
    }
    bool miss = false;
    if (onPlayer && playerData) {
        miss = eng::Random::value() < playerData->evasion;
        // Outside [0, 1] a reduction would add to the hit or turn it into a heal.
        const float reduction = std::clamp(playerData->damageReduction, 0.0f, 1.0f);
        // The cut is truncated: 50 damage at a reduction of 0.25 loses 12, not 12.5, and 38
        // remain.
        if (miss)
            damage = 0;
        else
            damage -= static_cast<int>(reduction * static_cast<float>(damage));
    }
    // Played for a miss too, as the miss returns only after this.
    Play(takeDamageSFX);
    Spawn(takeDamageFX);
    if (miss) {
        Show(evasionFeedback, "Miss!");
        return false;
    }
    if (crit) {
        // With a rageMastery of 0.5, a first critical hit of 40 becomes 60; the bonus is added
        // before the number is shown.
        if (firstDamage && playerData)
            damage += eng::Mathf::RoundToInt(playerData->rageMastery * static_cast<float>(damage));
        Show(critFeedback, std::to_string(damage) + "!");
    } else if (!Show(damageFeedback, std::to_string(damage))) {
        eng::Log::Info(kFeedbackFailed);
    }
    // The counters take only health that was there to lose: a hit of 25 on 10 left counts 10,
    // though health itself drops to -15.
    const int lost = std::clamp(damage, 0, std::max(health, 0));
    if (onPlayer) LifetimeCounters::Add(&LifetimeStats::damageTakenCount, lost);
    if (gameObject().CompareTag("Enemy")) LifetimeCounters::Add(&LifetimeStats::damageDealtCount, lost);
    health -= damage;
    UpdateSlider();
    if (onPlayer && Shield::instance) Shield::instance->GuardCriticalHealth(health, maxHealth);
    if (health > 0) return false;
    Die();
    return true;
}

void HealthSystem::Die() {
    if (!alive) return;
    Spawn(dieFX);
    Play(dieSFX);
    if (gameObject().CompareTag("Player")) {
        if (GameplayManager::Instance) GameplayManager::Instance->ShowCanvasGameOver();
        if (auto* bag = GetComponent<BagSystem>()) bag->ThrowBag();
        StopPlayerInput();
        if (auto* animation = GetComponent<TolvaneEngine::HumanoidAnimationManager>())
            animation->PlayMove(0.0f);
    }
    // The rest of this method still uses the object, so it counts on Destroy taking effect later
    // even at a delay of 0. An owner meant to respawn needs destroyOnDeath off.
    if (destroyOnDeath) Destroy(gameObject(), destroyDelay);
    if (eng::Animator* animator = OwnerAnimator()) {
        animator->CrossFadeInFixedTime(deathAnimation, 0);
        animator->SetBool("Dead", true);
        animator->SetTrigger("Die");
    }
    if (auto* mover = GetComponent<TolvaneEngine::TolvaneMover>()) {
        mover->canMove = false;
        mover->SetEnabled(false);
    }
    if (gameObject().CompareTag("Player")) LifetimeCounters::Add(&LifetimeStats::dieCount, 1);
    if (gameObject().CompareTag("Enemy")) LifetimeCounters::Add(&LifetimeStats::eliminateEnemiesCount, 1);
    if (gameObject().CompareTag("Enemy") && gameObject().name() == "Boss") {
        LifetimeCounters::Add(&LifetimeStats::defeatBossCount, 1);
        PayBossReward();
    }
    // As a trigger the body no longer blocks anyone; it is made kinematic because gravity could
    // otherwise pull it through the ground.
    if (auto* collider = GetComponent<eng::Collider>()) collider->isTrigger = true;
    if (auto* body = GetComponent<eng::Rigidbody>()) body->isKinematic = true;
    // Cleared before the event is raised, so a listener that asks already finds the owner dead.
    alive = false;
    OnDie.Invoke();
}

void HealthSystem::PayBossReward() {
    SFXManager::PlayIfAny("TakeCurrency");
    if (CurrencyUI::currencyUI)
        CurrencyUI::currencyUI->InitRewardCurrrency("darkness", kBossReward, &gameObject());
}

void HealthSystem::Respawn() {
    StartTask(RespawnAfterDelay());
}

// After a death, alive stays false through the wait, so the owner has full health yet takes no hit
// and does not regenerate until the end.
eng::Task HealthSystem::RespawnAfterDelay() {
    if (eng::Animator* animator = OwnerAnimator()) animator->SetTrigger("Resurrect");
    ResetHealth();
    if (auto* mover = GetComponent<TolvaneEngine::TolvaneMover>()) mover->canMove = true;
    if (auto* collider = GetComponent<eng::Collider>()) {
        collider->SetEnabled(true);
        collider->isTrigger = false;
    }
    auto* body = GetComponent<eng::Rigidbody>();
    // Enemies go back to their own home point on their nav agent, their body kinematic as the
    // agent needs it; only the player is placed at the camp.
    auto* enemy = gameObject().CompareTag("Player") ? nullptr : GetComponent<EnemyAgent>();
    if (body && !enemy) body->isKinematic = false;
    if (enemy) enemy->ForceToHomePosition();
    if (gameObject().CompareTag("Player")) {
        if (body) {
            body->SetPosition(kPlayerHome);
            body->SetRotation(eng::IdentityRotation());
        } else {
            transform().SetPositionAndRotation(kPlayerHome, eng::IdentityRotation());
        }
    }
    co_await eng::Delay(kRespawnMilliseconds);
    // Looked up again after the wait rather than kept across it, since the component may have gone
    // meanwhile. Input is switched back on only for an owner that has a mover.
    if (auto* mover = GetComponent<TolvaneEngine::TolvaneMover>()) {
        auto channel = RES::InputChannel();
        channel->IsActive = true;
        channel->OnJoystickUpdated({0, 0});
        mover->SetEnabled(true);
    }
    alive = true;
}

void HealthSystem::initHealthForEnemy(float multipler) {
    const auto* enemy = GetComponent<EnemyAgent>();
    // Truncated, so 25 hit points times 1.5 give 37. Without an EnemyAgent the result is 0.
    const int hitPoints = enemy ? static_cast<int>(static_cast<float>(enemy->maxHP) * multipler) : 0;
    health = maxHealth = hitPoints;
    // Found here as well, so the bar can be filled even if this is called before Start.
    healthBar = gameObject().GetComponentInChildren<eng::HealthBar>(true);
    UpdateSlider();
}

void HealthSystem::LifeSteal(int value) {
    // At 95 of 100, a value of 10 leads to 105; further calls then do nothing until health falls
    // below the maximum.
    if (health >= maxHealth) return;
    health += value;
    UpdateSlider();
    if (lifestealFeedback) lifestealFeedback->displayColor = kHealColor;
    Show(lifestealFeedback, "+" + std::to_string(value));
}

void HealthSystem::RestoreHealth() {
    RestoreHeal(static_cast<float>(maxHealth) * 0.25f);
    SFXManager::PlayIfAny("Heal");
}

void HealthSystem::RestoreHeal(float howMuch) {
    int gain = eng::Mathf::RoundToInt(howMuch);
    // The number shown is what was gained: at 95 of 100, a heal of 10 reads +5.
    int shown = health + gain > maxHealth ? maxHealth - health : gain;
    health = std::min(health + gain, maxHealth);
    UpdateSlider();
    if (lifestealFeedback) lifestealFeedback->displayColor = kHealColor;
    if (!Show(lifestealFeedback, "+" + std::to_string(shown))) eng::Log::Info(kFeedbackFailed);
}

void HealthSystem::ResetHealth() {
    health = maxHealth;
    UpdateSlider();
}

void HealthSystem::UpdateSlider() {
    if (healthBar) healthBar->Set(static_cast<float>(health), 0, static_cast<float>(maxHealth), true);
}

eng::Event<>::Handle HealthSystem::SetListenerOnDie(std::function<void()> action) {
    return OnDie += std::move(action);
}

void HealthSystem::RemoveListenerOnDie(eng::Event<>::Handle handle) {
    OnDie -= handle;
}

void HealthSystem::Spawn(const std::string& fx) const {
    if (fx.empty()) return;
    if (eng::GameObject* effect = eng::Instantiate(fx, transform().position()))
        Destroy(effect, kEffectLifetime);
}

void HealthSystem::Play(const std::shared_ptr<SoundEffect>& sfx) const {
    if (sfx && SFXManager::s) SFXManager::s->PlaySFX(sfx);
}

eng::Animator* HealthSystem::OwnerAnimator() const {
    // The owner's own animator comes first; one on a child is the fallback.
    if (auto* own = GetComponent<eng::Animator>()) return own;
    return gameObject().GetComponentInChildren<eng::Animator>();
}

bool HealthSystem::Show(const eng::Ref<eng::FloatingTextFeedback>& feedback, std::string text) {
    if (!feedback) return false;
    feedback->PlayFeedbacks(std::move(text));
    return true;
}
