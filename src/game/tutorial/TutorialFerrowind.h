#pragma once
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

// Leads a new player through the first mining world in fourteen stages, 0 to 13: chop, fill the
// bag, unload, claim the first request, level up, buy a pickaxe, meet the talent shop and the camp
// upgrades. Game events raise stages through UpdateTutorial, which takes a stage only when it
// follows the saved one, saves it and shows its panel. A shown stage pauses play through the
// pause owner; every wait and tween here runs on real time so the panels animate while paused.
// It also locks and unlocks the HUD's pickaxe-menu and talent-shop buttons and reveals them.
class TutorialFerrowind : public eng::Component {
public:
    static inline eng::Ref<TutorialFerrowind> Instance;

    int maxTutorialStage = 13;  // the first stage that finishes the tutorial
    eng::Ref<eng::CanvasGroup> firstTimePlaying;
    eng::Ref<eng::CanvasGroup> tutorial1, tutorial2, tutorial3, tutorial4, tutorial5, tutorial7, tutorial8,
        tutorial11, tutorial12;
    eng::Ref<eng::GameObject> requestGroup;  // the request board, holding its cards under "Content"
    eng::Ref<eng::GameObject> pickaxeMenuButton;
    eng::Ref<eng::GameObject> shotMenuButton;  // the talent shop's
    eng::Ref<eng::GameObject> rewardPanelPickaxe;
    eng::Ref<eng::GameObject> rewardPanelShop;
    eng::Ref<eng::GameObject> arrowTutorial11;
    bool onTutorial = false;  // a stage that holds play is in progress
    int tutorialStage = 0;    // the accepted stage, for the menu-button check

    void Awake() override;
    void Start() override;
    void Update() override;

    // Raises `stage` on the live tutorial, when there is one.
    static void Raise(int stage);
    // Whether the live tutorial holds play.
    static bool OnTutorial() { return Instance && Instance->onTutorial; }

    void UpdateTutorial(int stage);
    void UnlockPickaxeMenu();
    void UnlockShopMenu();
    // A pickaxe was bought: the menu's hand panel goes at once.
    void Tutorial8ExtendExtend();
    // The pickaxe menu closed: before a purchase that returns play, never leaving it paused.
    void PickaxeMenuClosed();
    void SkipTutorial();
    void TutorialCompleteFirstRequest();
    void HideAll();
    void CheckPickaxeShopArrowTutorial11Button();
    void UnlockButton(eng::GameObject* button, bool isUnlock);

private:
    struct Rest {  // where an animated widget belongs
        eng::Ref<eng::RectTransform> rect;
        eng::Vector2 position;
        eng::Vector2 size;
    };

    // Takes stages outside 0 to `maxTutorialStage` as done or ignored.
    bool FinishedOrIgnored(int stage);
    void Accept(int stage);
    void ResumeReveal();
    eng::Task SetTutorialActive(int index);
    void Pause();
    void Resume();
    void ShowPanel(eng::CanvasGroup* group, bool blocks);
    void FadeOut(eng::CanvasGroup* group);
    void SetUpCloseButton(eng::GameObject& panel, eng::CanvasGroup& group);
    void SetUpCloseButtonFirstTime(eng::GameObject& panel, eng::CanvasGroup& group);
    eng::Task CloseButtonFirstTime();
    eng::Task StartAnim(eng::Ref<eng::GameObject> panel);
    eng::Task HandPointer(eng::Ref<eng::GameObject> panel, eng::Ref<eng::GameObject> target);
    void Tutorial11Extend();
    eng::Task UnlockMenu(eng::Ref<eng::GameObject> panel, eng::Ref<eng::GameObject> button, int stage);
    const Rest& RestOf(eng::RectTransform& rect);
    void AddProductsKey();
    void LevelTenKey();

    std::vector<Rest> rests;
};
