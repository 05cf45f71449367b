#pragma once
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "game/combat/CastAttack.h"

class EnemyAgent;

// A meteor on the spot where the player stood when the cast began: a hint at once, the blast a
// second later and the hurting cube 1.3 s after the cast.
class MeteorAttack : public CastAttack {
public:
    static constexpr float kHintLift = 0.02f;
    static constexpr int kBlastMilliseconds = 1000;
    static constexpr int kCubeMilliseconds = 300;  // after the blast
    static constexpr float kCastFade = 0.1f;
    static constexpr float kBlastScale = 2;
    static constexpr float kCubeScale = 7;
    static constexpr float kCubeLifetime = 0.1f;
    static constexpr float kBlastLifetime = 1.3f;  // 1 s after the cube
    static constexpr float kHintLifetime = 1.9f;   // 0.6 s after the cube

    eng::Ref<EnemyAgent> agent;
    std::string vfx;  // prefabs
    std::string cube;
    std::string hint;

    void DoCast() override;

private:
    eng::Task Cast();
};
