#pragma once
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// The player's bubble: while the stat sheet has shield charges, each hit costs a charge instead
// of health; the last charge breaks the bubble with a shatter.
class Shield : public eng::Component {
public:
    static inline eng::Ref<Shield> instance;  // the last shield that started

    bool shield = false;       // the bubble is up
    std::string objectShield;  // prefab names
    std::string shatter;
    float shieldScale = 1;
    float shatterScale = 1;
    eng::Ref<eng::GameObject> curShield;
    eng::Ref<eng::GameObject> curShatter;
    bool criticalGuardUsed = false;  // this level's critical-health charges were given

    void Start() override;

    // Fills the charges from the sheet's maximum and raises the bubble when there are any.
    void init();
    void DecreseShield();
    // The first time in a level that the player lives on below a quarter of `maxHealth`, adds the
    // sheet's critical-health charges and raises the bubble.
    void GuardCriticalHealth(int health, int maxHealth);
    void showShatter();
    // Hides the shatter a second later.
    void HideShatter();

private:
    eng::Task HideShatterLater();
};
