#include "game/tutorial/TutorialManager.h"

#include <string>

#include "engine/async/Awaiters.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/core/CurrencyUI.h"
#include "game/core/DATA.h"
#include "game/home/InteractionZone.h"
#include "game/tutorial/DreamRuns.h"

namespace {

constexpr const char* kHome = "MainWithUI";
constexpr int kStartingCoins = 10;

bool InHome() {
    return eng::SceneManager::GetActiveScene().name() == kHome;
}

void SetZone(eng::GameObject* area, bool on) {
    if (auto* zone = area->GetComponent<Nimbrel::InteractionZone>()) zone->SetEnabled(on);
    eng::Transform* visual = area->transform().Find("Visual");
    if (!visual) return;
    if (visual->childCount() > 0) visual->GetChild(0).gameObject().SetActive(on);
    if (eng::Transform* lock = visual->Find("Lock")) lock->gameObject().SetActive(!on);
}

}  // namespace

void TutorialManager::Awake() {
    tutorialManager = this;
}

void TutorialManager::Start() {
    if (DATA::d && InHome()) {
        int& stage = DATA::d->playerData.tutorialStage;
        // Left during the first steps, the home tutorial starts again; left at 7, it resumes at 6.
        if (stage <= 3 && stage != 0) {
            stage = 0;
            DATA::d->SaveData();
        } else if (stage == 7) {
            stage = 6;
            DATA::d->SaveData();
        }
    }
    CheckTutorial();
}

void TutorialManager::Update() {
    if (DATA::d && DATA::d->playerData.tutorialStage != currentTutorialStage) CheckTutorial();
}

int TutorialManager::Stage() {
    const int stage = DATA::d ? DATA::d->playerData.tutorialStage : 0;
    if (stage >= 0) return stage;
    eng::Log::Warning("Home tutorial: stage " + std::to_string(stage) + " read as 0");
    return 0;
}

void TutorialManager::CheckTutorial() {
    StartTask(ShowStage(++latestRun));
}

eng::Task TutorialManager::ShowStage(int run) {
    currentTutorialStage = DATA::d ? DATA::d->playerData.tutorialStage : 0;
    const int stage = Stage();
    for (eng::Transform* screen : transform().children()) screen->gameObject().SetActive(false);
    if (stage > 7) co_return;
    if (stage == 0 && !InHome()) {
        co_await eng::Delay(100);
        if (run == latestRun && DreamRuns::Installed(DreamRuns::RunOpening, "dream level opening"))
            co_await DreamRuns::RunOpening();
        co_return;
    }
    int wait = 1000;
    switch (stage) {
        case 0: {
            // Topped up through the purse's own rule: never lowered, the lifetime gains kept.
            if (DATA::d) {
                Currency& purse = DATA::d->playerData.currency;
                if (purse.coin < kStartingCoins) DATA::d->playerData.ModifyCoin(kStartingCoins - purse.coin);
            }
            SetupDreamHome();
            if (DreamRuns::Installed(DreamRuns::ForceDream, "home switch")) DreamRuns::ForceDream();
            wait = 500;
            break;
        }
        case 1:
        case 2:
        case 3:
            wait = 500;
            break;
        case 4:
        case 6:
            co_await SetupRealityHome();
            break;
        default:  // 5 and 7
            SetupDreamHome();
            break;
    }
    co_await eng::Delay(wait);
    if (run != latestRun) co_return;
    ShowScreen(stage);
    if (stage == 0 && CurrencyUI::currencyUI) CurrencyUI::currencyUI->Refresh();
}

void TutorialManager::ShowScreen(int stage) {
    if (eng::Transform* screen = transform().Find(std::to_string(stage)))
        screen->gameObject().SetActive(true);
    else
        eng::Log::Warning("Home tutorial: no screen \"" + std::to_string(stage) + "\"");
}

void TutorialManager::LockArea(eng::GameObject* area) {
    if (area) SetZone(area, false);
}

void TutorialManager::UnlockArea(eng::GameObject* area) {
    if (area) SetZone(area, true);
}

void TutorialManager::SetupDreamHome() {
    for (eng::GameObject* area : {relicArea.get(), weaponArea.get(), wakeArea.get()}) LockArea(area);
}

eng::Task TutorialManager::SetupRealityHome() {
    for (eng::GameObject* area : {traderArea.get(), achivArea.get(), talentArea.get(), devArea.get()})
        LockArea(area);
    if (DreamRuns::Installed(DreamRuns::toDreamHome, "home switch")) co_await DreamRuns::toDreamHome(false);
}

void TutorialManager::EnableDreamMenu() {
    for (eng::GameObject* area : {relicArea.get(), weaponArea.get(), wakeArea.get(), traderArea.get(),
                                  achivArea.get(), talentArea.get(), devArea.get()})
        UnlockArea(area);
}
