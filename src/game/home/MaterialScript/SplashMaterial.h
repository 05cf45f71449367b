#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"

// A piece knocked off a node: it flies freely for a moment, then homes in on the player and
// vanishes there. Only for show: the hit has already paid into the bag.
class SplashMaterial : public eng::Component {
public:
    bool dropToBase = false;  // thrown into the base camp: never homes in
    float timer = 0;          // free flight left, seconds
    float timerFixPositionToPlayer = 1;
    eng::Ref<eng::Rigidbody> body;

    static constexpr float kSlowPull = 10;
    static constexpr float kFastPull = 20;
    static constexpr float kArrivalDistance = 0.5f;

    void Start() override;
    void Update() override;
};
