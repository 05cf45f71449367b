#include "game/scenes/TolvaneBootScene.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/TolvaneEngine/Scripts/Booting/FrameRateUnlocker.h"
#include "game/TolvaneEngine/Scripts/Booting/GameBooter.h"
#include "game/TolvaneEngine/Scripts/Booting/LoadingScreenTween.h"
#include "game/TolvaneEngine/Scripts/Data/AutomaticSaveLoad.h"
#include "game/TolvaneEngine/Scripts/Data/IntVariable.h"
#include "game/TolvaneEngine/Scripts/Data/SaveManager.h"
#include "game/scenes/UiWidgets.h"

void TolvaneBootScene::Build(eng::Scene& scene) {
    using namespace TolvaneEngine;
    auto& saver = scene.Create("AutomaticSaveLoad").AddComponent<AutomaticSaveLoad>();
    saver._saveManager = eng::Resources::Load<SaveManager>("Tolvane/SaveManager");
    scene.Create("FrameRateUnlocker").AddComponent<FrameRateUnlocker>();

    auto& canvas = scene.Create("LoadingCanvas");
    canvas.AddComponent<eng::Canvas>();
    auto& background = UiWidgets::Child(canvas, "Background");
    UiWidgets::Stretch(background);
    UiWidgets::Picture(background, {0.12f, 0.14f, 0.2f, 1});
    auto& icon = UiWidgets::Widget(canvas, "LoadingIcon", UiWidgets::kCenter, {0, 0}, {96, 96});
    UiWidgets::Picture(icon, {0.95f, 0.6f, 0.2f, 1}, "logo");
    icon.AddComponent<LoadingScreenTween>();
    UiWidgets::Label(canvas, "LoadingText", UiWidgets::kCenter, {0, -200}, {300, 40}, 28, "Loading");
    auto& bar = UiWidgets::Widget(canvas, "ProgressBar", UiWidgets::kCenter, {0, -260}, {600, 24});
    auto& fill = UiWidgets::Picture(bar, {0.3f, 0.8f, 0.4f, 1});
    fill.fillAmount = 0;

    auto& booter = scene.Create("GameBooter").AddComponent<GameBooter>();
    booter._currentLevel = eng::Resources::Load<IntVariable>("Tolvane/CurrentLevel");
    booter._progressBarImage = fill;
    booter._levelScenes = {"Tolvane Sample"};
}
