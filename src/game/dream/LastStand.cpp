/*
 * Puts a fallen player into a slow-motion wait and brings them back on Revive.
 * LevelManager::ShowGameover calls InitLastStand after switching input off and setting isGameOver;
 * Revive undoes both, along with what the fall did to the player object. The open flag pairs the
 * two methods, so a Revive without an open offer does nothing.
 */
#include "game/dream/LastStand.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/PauseOwner.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "game/TolvaneEngine/Scripts/Actors/HumanoidAnimationManager.h"
#include "game/TolvaneEngine/Scripts/Actors/TolvaneMover.h"
#include "game/combat/HealthSystem.h"
#include "game/combat/RES.h"
#include "game/core/DATA.h"
#include "game/core/SFXManager.h"
#include "game/dream/LevelManager.h"

namespace {

constexpr float kFadeSeconds = 0.2f;

void Fade(const eng::Ref<eng::CanvasGroup>& group, bool shown) {
    if (!group) return;
    // SetUpdate(true) runs the fade on unscaled time; at a time scale of 0.1 it would otherwise
    // last 2 seconds instead of 0.2.
    eng::Tween::Fade(*group, shown ? 1.0f : 0.0f, kFadeSeconds).SetUpdate(true);
    group->blocksRaycasts = shown;
    group->interactable = shown;
}

}  // namespace

void LastStand::Awake() {
    instance = this;
}

void LastStand::InitLastStand() {
    Fade(canvas, true);
    SFXManager::PlayIfAny("Revive");
    player = eng::GameObject::FindWithTag("Player");
    if (player)
        if (auto* health = player->GetComponent<HealthSystem>()) health->health = 0;
    open = true;
    eng::PauseOwner::Request(*this, kSlowMotion);
}

void LastStand::Revive() {
    if (!open) return;
    if (DATA::d) DATA::d->playerData.isDead = false;
    // While this is true, LevelManager neither clears the map nor accepts another end.
    if (Nimbrel::LevelManager::Instance) Nimbrel::LevelManager::Instance->isGameOver = false;
    auto sheet = RES::PlayerData();
    if (!player) player = eng::GameObject::FindWithTag("Player");
    if (player) {
        if (auto* health = player->GetComponent<HealthSystem>()) {
            const int maxHealth = health->maxHealth;
            // Starting from zero makes the heal the whole new health: a lastStand of 0.5 with a
            // maximum of 200 asks for 100. The sheet then takes the result.
            health->health = 0;
            health->RestoreHeal(sheet->lastStand * static_cast<float>(maxHealth));
            // What the fall took: the alive flag, a solid collider and a body that moves.
            health->alive = true;
            sheet->currentHealth = health->health;
        }
        if (auto* collider = player->GetComponent<eng::Collider>()) {
            collider->SetEnabled(true);
            collider->isTrigger = false;
        }
        if (auto* body = player->GetComponent<eng::Rigidbody>()) body->isKinematic = false;
        if (auto* mover = player->GetComponent<TolvaneEngine::TolvaneMover>()) {
            mover->canMove = true;
            mover->SetEnabled(true);
        }
        eng::Animator* animator = player->GetComponent<eng::Animator>();
        if (!animator) animator = player->GetComponentInChildren<eng::Animator>();
        if (animator) {
            animator->CrossFadeInFixedTime("Death", 0);
            animator->SetBool("Dead", false);
        }
        if (auto* animation = player->GetComponent<TolvaneEngine::HumanoidAnimationManager>())
            animation->PlayAnimation("Sub_HeroLanding");
    }
    auto channel = RES::InputChannel();
    channel->IsActive = true;
    channel->OnJoystickUpdated({0, 0});
    // Spends the revive, so the next fall goes on to the defeat panel.
    sheet->isLastStandActive = false;
    SFXManager::PlayIfAny("Heal");
    Fade(canvas, false);
    open = false;
    eng::PauseOwner::Release(*this);
}
