#include "game/core/GameplayManager.h"

#include <algorithm>
#include <iterator>

#include "engine/async/Awaiters.h"
#include "engine/core/PauseOwner.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/combat/RES.h"
#include "game/core/DATA.h"
#include "game/core/SFXManager.h"
#include "game/core/UICurrencyManager.h"
#include "game/tutorial/TutorialFerrowind.h"

namespace {

constexpr const char* kMusic = "SFX/MUSIC/BattleField";
constexpr int kButtonsDelayMilliseconds = 1000;
constexpr int kGameOverDelayMilliseconds = 3000;
constexpr float kCleanUpSeconds = 1;
constexpr float kFadeSeconds = 0.2f;
constexpr int kDeveloperCoin = 200;
constexpr int kDeveloperExp = 10;

}  // namespace

void GameplayManager::Awake() {
    Instance = this;
}

void GameplayManager::Start() {
    StartTask(StartWorld());
}

eng::Task GameplayManager::StartWorld() {
    // Play resumes unless something still alive holds it paused.
    eng::PauseOwner::Apply();
    if (DATA::d) DATA::d->playerData.currentHasilOlah = 0;
    if (SFXManager::s) SFXManager::s->PlayMusic(kMusic);
    RemoveNullableObject();
    StartTask(RemoveNullableObjectEverySecond());
    co_await eng::Delay(kButtonsDelayMilliseconds);
    TutorialFerrowind::Raise(0);  // the tutorial decides whether its welcome is still due
    Wire(btnAddCoin, &GameplayManager::AddCoin);
    Wire(btnAddExp, &GameplayManager::AddExp);
    if (btnSkipTutorial) {
        btnSkipTutorial->onClick.RemoveAllListeners();
        btnSkipTutorial->onClick.AddListener([] {
            if (TutorialFerrowind::Instance) TutorialFerrowind::Instance->SkipTutorial();
        });
    }
    if (UICurrencyManager::Instance) UICurrencyManager::Instance->RefreshCurrency();
}

eng::Task GameplayManager::RemoveNullableObjectEverySecond() {
    while (true) {
        co_await eng::WaitForSeconds(kCleanUpSeconds);
        RemoveNullableObject();
    }
}

void GameplayManager::Wire(const eng::Ref<eng::Button>& button, void (GameplayManager::*action)()) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([self = eng::Ref<GameplayManager>(this), action] {
        if (self) (self.get()->*action)();
    });
}

void GameplayManager::AddCoin() {
    if (!DATA::d) return;
    DATA::d->playerData.ModifyCoin(kDeveloperCoin);
    DATA::d->SaveData();
    if (UICurrencyManager::Instance) UICurrencyManager::Instance->RefreshCurrency();
}

void GameplayManager::AddExp() {
    if (!DATA::d) return;
    DATA::d->AddExp(kDeveloperExp);
    DATA::d->SaveData();
}

void GameplayManager::ChangeWeapon() {
    if (weapons.empty()) return;
    RES::PlayerData()->weapon = weapons[eng::Random::Range(0, static_cast<int>(weapons.size()))];
}

void GameplayManager::ShowCanvasGameOver() {
    if (gameOver != GameOver::None) return;
    gameOver = GameOver::Pending;
    StartTask(ShowCanvasGameOverAfterDelay(++gameOverRequest));
}

eng::Task GameplayManager::ShowCanvasGameOverAfterDelay(int request) {
    co_await eng::Delay(kGameOverDelayMilliseconds);
    if (request != gameOverRequest || gameOver != GameOver::Pending) co_return;
    gameOver = GameOver::Shown;
    FadeCanvasGameOver(1);
}

void GameplayManager::CloseCanvasGameOver() {
    const bool wasOver = gameOver != GameOver::None;
    gameOver = GameOver::None;
    ++gameOverRequest;
    FadeCanvasGameOver(0);
    if (wasOver) OnCanvasGameOverClosed.Invoke();
}

void GameplayManager::FadeCanvasGameOver(float alpha) {
    auto* group = canvasGameOver ? canvasGameOver->GetComponent<eng::CanvasGroup>() : nullptr;
    if (!group) return;
    eng::Tweens::Kill(*group);
    eng::Tween::Fade(*group, alpha, kFadeSeconds).SetUpdate(true);
    group->blocksRaycasts = alpha > 0;
}

void GameplayManager::RemoveNullableObject() {
    const auto& shared = RES::EnemyList()->items;
    FixedEnemyList.clear();
    std::ranges::copy_if(shared, std::back_inserter(FixedEnemyList),
                         [](const eng::Ref<eng::GameObject>& entry) { return static_cast<bool>(entry); });
}
