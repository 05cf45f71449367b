/*
 * Runs the home scene and the player's switches between the real and the dream home. In the home
 * scene Start clears what the last run left in the record and, after a death, starts the switch to
 * the real home; in other scenes it loads the stats and plays the battle music. toDreamHome holds
 * the transition flag across its waits, and NextWithTutorial tests the same flag before advancing
 * the tutorial. Switches and open panels both turn input off through the shared input channel.
 */
#include "game/dream/UIManager.h"

#include "engine/anim/Animator.h"
#include "engine/async/Awaiters.h"
#include "engine/core/GameObject.h"
#include "engine/core/PauseOwner.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/VirtualCamera.h"
#include "engine/render/WorldLabel.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "game/TolvaneEngine/Scripts/Actors/HumanoidAnimationManager.h"
#include "game/TolvaneEngine/Scripts/Actors/TolvaneMover.h"
#include "game/combat/RES.h"
#include "game/core/CurrencyUI.h"
#include "game/core/DATA.h"
#include "game/core/SFXManager.h"

namespace Nimbrel {

namespace {

constexpr float kPanelFadeSeconds = 0.2f;

void SetPriorities(const eng::Ref<eng::VirtualCamera>& bot, int botPriority,
                   const eng::Ref<eng::VirtualCamera>& main, int mainPriority) {
    if (bot) bot->priority = botPriority;
    if (main) main->priority = mainPriority;
}

}  // namespace

void UIManager::Awake() {
    Instance = this;
    // A channel assigned beforehand is kept; the shared one only fills the gap.
    if (!inputChannel) inputChannel = RES::InputChannel();
}

void UIManager::Start() {
    eng::PauseOwner::Apply();
    RES::PlayerData()->LoadStats();
    // Leaving here keeps the chosen reward and the picked skills intact in a level; only the home
    // scene clears them.
    if (eng::SceneManager::GetActiveScene().name() != "MainWithUI") {
        if (SFXManager::s) SFXManager::s->PlayMusic("SFX/MUSIC/BattleField");
        return;
    }
    if (DATA::d) {
        PlayerData& record = DATA::d->playerData;
        record.rewardChosen = RewardChosen::none;
        record.mySkills.clear();
        // The death flag is cleared before the save below, so the return from death is not stored
        // to play again.
        if (record.isDead) {
            record.isDead = false;
            StartTask(toDreamHome(false));
        }
    }
    auto sheet = RES::PlayerData();
    sheet->isLastStandActive = false;
    sheet->isFatefulActive = false;
    if (DATA::d) DATA::d->SaveData();
    if (CurrencyUI::currencyUI) {
        CurrencyUI::currencyUI->SetDiffStatus(false);
        CurrencyUI::currencyUI->SetMapLevelStatus(false, 0, 0);
    }
    if (textStart) {
        // The stored map counts from zero: 0 is shown as "1-1" and 2 as "3-1".
        const int map = DATA::d ? DATA::d->playerData.playerMap : 0;
        textStart->text = "Start \n " + std::to_string(map + 1) + "-1";
    }
    if (SFXManager::s) SFXManager::s->PlayMusic("SFX/MUSIC/Home");
}

void UIManager::Update() {
    if (!eng::Input::GetKeyDown(eng::KeyCode::Escape) || !player) return;
    if (auto* body = player->GetComponent<eng::Rigidbody>()) body->SetPosition(eng::Vector3(0));
    player->transform().SetPosition(eng::Vector3(0));
}

void UIManager::StopPlayer() {
    // Input stops first, then a zero stick, a zero move animation and the disabled mover bring the
    // player to rest. toDreamHome turns the channel and the mover back on at its end.
    inputChannel->IsActive = false;
    inputChannel->OnJoystickUpdated({0, 0});
    if (!player) return;
    if (auto* animation = player->GetComponent<TolvaneEngine::HumanoidAnimationManager>())
        animation->PlayMove(0.0f);
    if (auto* mover = player->GetComponent<TolvaneEngine::TolvaneMover>()) mover->SetEnabled(false);
}

void UIManager::CrossFade(const char* state) {
    if (!player) return;
    eng::Animator* animator = player->GetComponent<eng::Animator>();
    // The animator may sit on the player itself or on a child; the player's own is preferred.
    if (!animator) animator = player->GetComponentInChildren<eng::Animator>();
    if (animator) animator->CrossFadeInFixedTime(state, 0);
}

void UIManager::ShowHomes(bool dream) {
    if (RealHome) RealHome->SetActive(!dream);
    if (DreamHome) DreamHome->SetActive(dream);
    if (CurrencyUI::currencyUI) CurrencyUI::currencyUI->SetDiffStatus(dream);
}

eng::Task UIManager::toDreamHome(bool isGo) {
    if (transition) co_return;
    // Set before the first wait, so a call arriving during either wait returns at once.
    transition = true;
    StopPlayer();
    // Going to the dream, or returning after having been there, first raises the bot camera and
    // waits. Otherwise this part is skipped and the switch takes one wait instead of two.
    if (fromDream || isGo) {
        SetPriorities(botcam, kHigh, vcam, kLow);
        co_await eng::Delay(kSwitchMilliseconds);
    }
    if (player) {
        if (auto* body = player->GetComponent<eng::Rigidbody>()) {
            // Body and transform are both put at the origin, and the velocity is cleared so that
            // earlier motion does not carry the player away from it.
            body->SetPosition(eng::Vector3(0));
            body->SetVelocity(eng::Vector3(0));
        }
        player->transform().SetPosition(eng::Vector3(0));
    }
    SetPriorities(botcam, kLow, vcam, kHigh);
    if (isGo) {
        fromDream = true;
        CrossFade("Sub_HeroLanding");
        ShowHomes(true);
    } else {
        CrossFade(eng::Random::value() > 0.5f ? "LyingBack" : "LyingFront");
        ShowHomes(false);
    }
    // Control comes back only after this second wait, which gives the landing or lying animation
    // time to play.
    co_await eng::Delay(kSwitchMilliseconds);
    if (player)
        if (auto* mover = player->GetComponent<TolvaneEngine::TolvaneMover>()) mover->SetEnabled(true);
    inputChannel->IsActive = true;
    inputChannel->OnJoystickUpdated({0, 0});
    transition = false;
}

eng::Task UIManager::NextWithTutorial(bool isGo) {
    // A tap during a switch (the home tutorial's own, too) moves neither the player nor the stage.
    if (transition) co_return;
    // One call advances one step at most: 4 becomes 5, which the second test does not match. The
    // step from 5 to 6 belongs to GoToScene.
    if (DATA::d) {
        int& stage = DATA::d->playerData.tutorialStage;
        if (stage == 4) {
            stage = 5;
            DATA::d->SaveData();
        }
        if (stage == 6) {
            stage = 7;
            DATA::d->SaveData();
        }
    }
    co_await toDreamHome(isGo);
}

// Shows the dream home at once, without the camera change, the waits, the move to the origin or
// the transition flag.
void UIManager::ForceDream() {
    CrossFade("Sub_HeroLanding");
    ShowHomes(true);
}

void UIManager::GoToScene(const std::string& sceneName) {
    // The stage is saved before the load, and only when the level is entered at stage 5; other
    // scenes and stages load without touching the record.
    if (sceneName == "LevelScene" && DATA::d && DATA::d->playerData.tutorialStage == 5) {
        DATA::d->playerData.tutorialStage = 6;
        DATA::d->SaveData();
    }
    eng::SceneManager::LoadScene(sceneName);
}

void UIManager::ShowPanel(eng::GameObject& panel) {
    // Input goes off even when the panel has no CanvasGroup, so each show needs a matching
    // HidePanel to give control back.
    inputChannel->IsActive = false;
    if (auto* group = panel.GetComponent<eng::CanvasGroup>()) {
        eng::Tween::Fade(*group, 1, kPanelFadeSeconds).SetUpdate(true);
        group->blocksRaycasts = true;
        group->interactable = true;
    }
}

void UIManager::HidePanel(eng::GameObject& panel) {
    inputChannel->IsActive = true;
    if (auto* group = panel.GetComponent<eng::CanvasGroup>()) {
        eng::Tween::Fade(*group, 0, kPanelFadeSeconds).SetUpdate(true);
        group->blocksRaycasts = false;
        group->interactable = false;
    }
}

void UIManager::CheatAdd() {
    if (!DATA::d) return;
    PlayerData& record = DATA::d->playerData;
    record.ModifyGem(kCheatAmount);
    record.ModifyCoin(kCheatAmount);
    record.ModifyGoldSoul(kCheatAmount);
    DATA::d->SaveData();
    if (CurrencyUI::currencyUI) CurrencyUI::currencyUI->Refresh();
}

}  // namespace Nimbrel
