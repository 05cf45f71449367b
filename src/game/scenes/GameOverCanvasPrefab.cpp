#include "game/scenes/GameOverCanvasPrefab.h"

#include <string>

#include "engine/assets/Prefabs.h"
#include "engine/core/GameObject.h"
#include "game/scenes/UiWidgets.h"

namespace {

using namespace UiWidgets;

constexpr eng::Color kDim{0.12f, 0, 0, 0.7f};
constexpr eng::Color kPanel{0.16f, 0.13f, 0.2f, 1};
constexpr eng::Color kRespawnButton{0.62f, 0.28f, 0.26f, 1};
void BuildGameOver(eng::GameObject& root) {
    HiddenBackdrop(root, kDim);

    auto& popup = Widget(root, "Popup", kCenter, {0, 0}, {460, 260});
    Picture(popup, kPanel);
    Label(popup, "Text_Title", kCenter, {0, 70}, {420, 60}, 44, "You fell!");
    Label(popup, "Text_Info", kCenter, {0, 15}, {420, 36}, 22, "Your bag was left where you fell.");
    auto& respawn = ButtonWidget(popup, "Button_Respawn", kCenter, {0, -70}, {220, 64}, kRespawnButton);
    Label(respawn, "Text", kCenter, {0, 0}, {220, 64}, 28, "Respawn");
}

}  // namespace

void GameOverCanvasPrefab::Register() {
    eng::Prefabs::Register("CanvasGameOver", BuildGameOver);
}
