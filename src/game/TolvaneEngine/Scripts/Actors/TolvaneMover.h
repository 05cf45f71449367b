#pragma once
#include <array>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "game/TolvaneEngine/Scripts/Actors/HumanoidAnimationManager.h"
#include "game/TolvaneEngine/Scripts/Actors/InputChannel.h"
#include "game/TolvaneEngine/Scripts/Interactables/IInteractor.h"
#include "game/combat/HealthSystem.h"
#include "game/config/PlayerSO.h"

namespace TolvaneEngine {

// Moves the player by the stick: velocity, facing and the move animation. Holding the dash
// button aims in slow motion; releasing it dashes forward, untouchable and through enemies, for
// a moment. Whatever the dash switched is put back when it ends, when the mover is disabled and
// when the player is destroyed.
class TolvaneMover : public eng::Component, public IInteractor {
public:
    static constexpr float kAimTimeScale = 0.25f;
    static constexpr float kFixedStep = 0.02f;
    static constexpr float kDashImpulse = 80;
    static constexpr int kDashMilliseconds = 300;
    static constexpr float kDashHitTime = 0.1f;
    // While dashing the player's layer passes through these.
    static constexpr int kPlayerLayer = 11;
    static constexpr std::array<int, 3> kDashThroughLayers{10, 6, 9};
    static constexpr int kDashIndicatorChild = 4;

    bool isometric = false;
    eng::Ref<eng::Rigidbody> _rbd;
    std::shared_ptr<PlayerSO> playerData;
    eng::Ref<HumanoidAnimationManager> _humanoidAnimationManager;
    std::shared_ptr<InputChannel> inputChannel;
    eng::Ref<HealthSystem> healthSystem;
    float dashTimer = 0;  // seconds of cooldown left
    float dashCooldown = 2;
    bool canMove = true;
    bool isDashing = false;  // the burst runs
    eng::Vector2 lastMoveDir{0.0f};
    eng::Vector3 _currentInputVector{0.0f};
    eng::Ref<eng::GameObject> dashIndicator;
    float speedMultipler = 1;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void FixedUpdate() override;

    void OnJoystickUpdate(eng::Vector2 value);
    void PrepareDash();
    void Dash();
    eng::Task DashRoutine();
    // Takes the dash cooldown and the speed factor from the sheet, as the start does.
    void TakeSheetSpeeds();

    // Standing still: the stick is (almost) released.
    bool IsInteractable() const override;

private:
    bool PlayerDown() const { return playerData->currentHealth < 1; }
    void Face(eng::Vector3 direction);
    void StartSlowMotion();
    void EndSlowMotion();
    void PassThroughLayers();
    void RestoreLayers();
    void EndDash();

    eng::Event<eng::Vector2>::Handle joystickHandle_ = 0;
    eng::Event<>::Handle dashHandle_ = 0;
    eng::Event<>::Handle prepareDashHandle_ = 0;
    bool slowMotion_ = false;
    // The layer pairs this dash switched off, to switch back on.
    std::array<bool, kDashThroughLayers.size()> ignoredByDash_{};
};

}  // namespace TolvaneEngine
