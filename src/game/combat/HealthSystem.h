#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/render/FloatingTextFeedback.h"
#include "engine/render/HealthBar.h"
#include "game/config/PlayerSO.h"
#include "game/core/SoundEffect.h"

namespace eng {
class Animator;
}

// Hit points of the player, enemies, soldiers and goblins: resolves incoming hits, shows the
// damage numbers and the health bar, heals, regenerates near the base camp, dies once and
// respawns.
class HealthSystem : public eng::Component {
public:
    std::shared_ptr<PlayerSO> playerData;  // the player's is the shared sheet, set at start
    int health = 0;
    int maxHealth = 0;
    bool destroyOnDeath = true;
    float destroyDelay = 0;  // seconds
    std::string deathAnimation = "Death";
    bool invincibleDash = false;  // hits miss the owner while its mover dashes
    std::string dieFX;            // prefab names; each copy is removed after 2 s
    std::string takeDamageFX;
    std::shared_ptr<SoundEffect> takeDamageSFX;
    std::shared_ptr<SoundEffect> dieSFX;
    // Found at start under the child "DamageFeedback".
    eng::Ref<eng::FloatingTextFeedback> damageFeedback;
    eng::Ref<eng::FloatingTextFeedback> lifestealFeedback;
    eng::Ref<eng::FloatingTextFeedback> evasionFeedback;
    eng::Ref<eng::FloatingTextFeedback> critFeedback;
    eng::Ref<eng::HealthBar> healthBar;  // found at start on the owner or its children
    eng::Color startColor;
    float timeRestore = 0.5f;  // seconds between regeneration ticks
    float currentTimeRestore = 0;
    float amountToRestore = 5;  // percent of maxHealth per tick
    bool isPlayer = false;
    bool alive = true;  // false from death until a respawn ends
    eng::Event<> OnDie;

    void Start() override;
    void Update() override;

    // True when the hit killed the owner. A dead owner takes no more hits.
    bool TakeDamage(int damage, bool crit, bool firstDamage);
    bool TakeDamage(int damage) { return TakeDamage(damage, false, false); }
    // Heals `value` while below the maximum, and may pass it.
    void LifeSteal(int value);
    // Heals a quarter of the maximum, with the heal sound.
    void RestoreHealth();
    // Heals `howMuch` rounded, up to the maximum.
    void RestoreHeal(float howMuch);
    void ResetHealth();
    void UpdateSlider();
    bool IsAlive() const { return alive; }
    // Back to full health and on the move; the mover and input return after 1000 ms.
    void Respawn();
    // An enemy's health and maximum: its agent's maxHP times `multipler`, truncated.
    void initHealthForEnemy(float multipler);
    void DestroyHealthbar() {}
    eng::Event<>::Handle SetListenerOnDie(std::function<void()> action);
    void RemoveListenerOnDie(eng::Event<>::Handle handle);

private:
    void Die();
    void RespawnByDeveloperKey();
    // Coins with their burst on the dream HUD, saved; without the HUD only the sound.
    void PayBossReward();
    eng::Task RespawnAfterDelay();
    void Regenerate();
    void Spawn(const std::string& fx) const;
    void Play(const std::shared_ptr<SoundEffect>& sfx) const;
    eng::Animator* OwnerAnimator() const;
    static bool Show(const eng::Ref<eng::FloatingTextFeedback>& feedback, std::string text);
};
