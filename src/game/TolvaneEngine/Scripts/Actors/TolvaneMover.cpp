#include "game/TolvaneEngine/Scripts/Actors/TolvaneMover.h"

#include <glm/geometric.hpp>

#include "engine/async/Awaiters.h"
#include "engine/core/PauseOwner.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "game/combat/AttackSystem.h"
#include "game/combat/RES.h"
#include "game/core/Helpers.h"

namespace TolvaneEngine {

namespace {
bool IsZero(eng::Vector3 v) {
    return v == eng::Vector3(0);
}
}  // namespace

void TolvaneMover::Awake() {
    inputChannel = RES::InputChannel();
    playerData = RES::PlayerData();
    healthSystem = GetComponent<HealthSystem>();
    if (healthSystem) healthSystem->maxHealth = playerData->maxHealth;
    if (transform().childCount() > kDashIndicatorChild) {
        dashIndicator = transform().GetChild(kDashIndicatorChild).gameObject();
        dashIndicator->SetActive(false);
    }
    eng::Time::targetFrameRate = 60;
}

void TolvaneMover::Start() {
    playerData->LoadStats();
    TakeSheetSpeeds();
}

void TolvaneMover::TakeSheetSpeeds() {
    dashCooldown = playerData->swiftDash;
    speedMultipler = playerData->moveSpeed;
}

void TolvaneMover::OnEnable() {
    joystickHandle_ = inputChannel->JoystickUpdate += [this](eng::Vector2 v) { OnJoystickUpdate(v); };
    dashHandle_ = inputChannel->Dash += [this] { Dash(); };
    prepareDashHandle_ = inputChannel->PrepareDash += [this] { PrepareDash(); };
}

void TolvaneMover::OnDisable() {
    inputChannel->JoystickUpdate -= joystickHandle_;
    inputChannel->Dash -= dashHandle_;
    inputChannel->PrepareDash -= prepareDashHandle_;
    // Death, a switch of scene or any other stop mid-dash must not leave the world slowed or the
    // player passing through walls.
    StopAllTasks();
    EndDash();
    EndSlowMotion();
}

void TolvaneMover::OnJoystickUpdate(eng::Vector2 value) {
    if (glm::length(value) >= 1) value = glm::normalize(value);
    if (!canMove) value = eng::Vector2(0);
    lastMoveDir = value;
    _currentInputVector = eng::Vector3(value.x * 10, 0, value.y * 10);
    if (isometric) _currentInputVector = Helpers::ToIso(_currentInputVector);
}

void TolvaneMover::Update() {
    if (eng::Input::GetKeyUp(eng::KeyCode::R)) playerData->LoadStats();
    // An aim cancelled without a release (input switched off meanwhile) ends its slow motion too.
    if (!inputChannel->IsDashing) EndSlowMotion();
    if (!inputChannel->IsActive) return;
    if (dashTimer > 0) {
        inputChannel->DashReady = false;
        inputChannel->DashTimer = dashTimer;
        dashTimer -= eng::Time::deltaTime;
    } else {
        inputChannel->DashReady = true;
        inputChannel->DashTimer = 0;
    }
    if (healthSystem) playerData->currentHealth = healthSystem->health;
}

void TolvaneMover::FixedUpdate() {
    if (!inputChannel->IsActive) return;
    if (isDashing) {
        if (_humanoidAnimationManager) _humanoidAnimationManager->PlayMove(0.0f);
    } else if (inputChannel->IsDashing) {
        // Aiming holds the player where it stands; only the facing turns.
        if (_rbd) _rbd->SetVelocity({0, _rbd->velocity().y, 0});
    } else {
        if (!IsZero(_currentInputVector)) Face(_currentInputVector);
        if (_humanoidAnimationManager) _humanoidAnimationManager->PlayMove(lastMoveDir);
        // The vertical speed is the body's own: gravity keeps working while the player walks.
        if (_rbd) {
            eng::Vector3 horizontal = _currentInputVector * speedMultipler;
            _rbd->SetVelocity({horizontal.x, _rbd->velocity().y, horizontal.z});
        }
    }
    if (dashIndicator) dashIndicator->SetActive(inputChannel->IsDashing);
    if (inputChannel->IsDashing && !IsZero(_currentInputVector)) Face(_currentInputVector);
}

void TolvaneMover::Face(eng::Vector3 direction) {
    transform().SetRotation(eng::LookRotation({direction.x, 0, direction.z}, eng::kVectorUp));
}

void TolvaneMover::PrepareDash() {
    if (PlayerDown() || dashTimer > 0) return;
    StartSlowMotion();
}

void TolvaneMover::Dash() {
    // The aim's slow motion ends with the release, whether or not the dash may go.
    EndSlowMotion();
    if (PlayerDown() || dashTimer > 0) return;
    StartTask(DashRoutine());
}

eng::Task TolvaneMover::DashRoutine() {
    if (playerData->currentHealth <= 0) co_return;
    PassThroughLayers();
    isDashing = true;
    dashTimer = dashCooldown;
    playerData->currentShadowStepDamage = playerData->shadowStepDamage;
    const auto& weapon = playerData->weapon;
    if (weapon && weapon->weaponType == WeaponSO::WeaponType::Melee)
        if (auto* attack = GetComponent<AttackSystem>())
            if (eng::GameObject* hit = attack->SpawnHitBox(playerData->talentDamage, kDashHitTime, false))
                hit->transform().SetParent(&transform());
    if (_humanoidAnimationManager) _humanoidAnimationManager->PlayAnimation("Dash");
    if (_rbd) _rbd->AddForce(transform().forward() * kDashImpulse, eng::ForceMode::Impulse);
    co_await eng::Delay(kDashMilliseconds);
    EndDash();
}

bool TolvaneMover::IsInteractable() const {
    return glm::dot(_currentInputVector, _currentInputVector) < 0.2f;
}

void TolvaneMover::StartSlowMotion() {
    slowMotion_ = true;
    eng::PauseOwner::Request(*this, kAimTimeScale);
    eng::Time::fixedDeltaTime = kAimTimeScale * kFixedStep;
}

void TolvaneMover::EndSlowMotion() {
    if (!slowMotion_) return;
    slowMotion_ = false;
    // Only the aim's own request goes: a pause that came up while aiming keeps play paused.
    eng::PauseOwner::Release(*this);
    if (eng::Time::fixedDeltaTime == kAimTimeScale * kFixedStep) eng::Time::fixedDeltaTime = kFixedStep;
}

void TolvaneMover::PassThroughLayers() {
    for (size_t i = 0; i < kDashThroughLayers.size(); ++i) {
        if (eng::Physics::GetIgnoreLayerCollision(kPlayerLayer, kDashThroughLayers[i])) continue;
        eng::Physics::IgnoreLayerCollision(kPlayerLayer, kDashThroughLayers[i], true);
        ignoredByDash_[i] = true;
    }
}

void TolvaneMover::RestoreLayers() {
    for (size_t i = 0; i < kDashThroughLayers.size(); ++i) {
        if (!ignoredByDash_[i]) continue;
        eng::Physics::IgnoreLayerCollision(kPlayerLayer, kDashThroughLayers[i], false);
        ignoredByDash_[i] = false;
    }
}

void TolvaneMover::EndDash() {
    isDashing = false;
    RestoreLayers();
}

}  // namespace TolvaneEngine
