#pragma once
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/Storage.h"

namespace eng {
class Collider;
}

// A forged product lying in the world. Touched by the player or a worker it bursts into three
// fragments, each crediting one product to the player.
class HasilOlah : public eng::Component {
public:
    Storage hasilOlah;               // the product, amount 1
    bool isBuildDifference = false;  // a goblin's carried copy, not a product in the world
    float radius = 2;                // how far fragments scatter
    float dropDuration = 1;
    float arcHeight = 1;
    float bounceHeight = 0.5f;
    float bounceDuration = 0.3f;

    static constexpr int kFragments = 3;
    static constexpr float kPlayerDelay = 1.5f;  // before a fragment credits the player
    static constexpr float kOtherDelay = 1.1f;
    static constexpr float kRemoveDelay = 2.5f;

    void Start() override;
    void OnTriggerEnter(eng::Collider& other) override;

    // Marks the product as taken; false when someone took it already.
    bool Claim();
    bool IsCollected() const { return collected; }

    // Bursts for a toucher: fragments wait less for anyone but the player.
    void SplashHasilPub(eng::GameObject& oth);
    // Bursts with nobody touching (a goblin carrying it died).
    void SplashHasil();
    // Credits the product at once with a short burst, then removes it.
    void SummonHasilOlah();
    // After `delay` seconds, `cube` stops being a trigger.
    void ReenableCollisionsAfterDelay(eng::Ref<eng::GameObject> cube, float delay);

private:
    eng::Task HideAndRemove();
    eng::Task Summon();
    static eng::Task ReenableCollisions(eng::Ref<eng::GameObject> cube, float delay);
    void Burst(float fragmentDelay, bool endTweensOnLanding);

    bool collected = false;
};
