#include "game/scenes/BaseCampPanelPrefab.h"

#include <string>

#include "engine/assets/Prefabs.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/scenes/UiWidgets.h"

namespace {

using namespace UiWidgets;

constexpr eng::Color kShade{0, 0, 0, 0.55f};
constexpr eng::Color kRow{0.24f, 0.2f, 0.3f, 1};
constexpr eng::Color kMax{0.85f, 0.65f, 0.2f, 1};

// A line of the panel: its "Image" on the left and "txtValue" beside it.
void Row(eng::GameObject& window, std::string name, eng::Vector2 position, std::string sprite = "") {
    auto& row = Widget(window, std::move(name), kCenter, position, {360, 48});
    Picture(row, kRow);
    Widget(row, "Image", kLeft, {6, 0}, {36, 36}).AddComponent<eng::Image>().sprite = std::move(sprite);
    Label(row, "txtValue", kLeft, {52, 0}, {300, 40}, 22);
}

void BuildPanel(eng::GameObject& root) {
    HiddenBackdrop(root, kShade).interactable = false;

    auto& window = Widget(root, "Window", kCenter, {0, 0}, {420, 420});
    Picture(window, kPanelWindow);
    Label(window, "txtTitle", kCenter, {0, 180}, {380, 40}, 30, "Base Camp");
    Widget(window, "Icon", kCenter, {0, 110}, {80, 80}).AddComponent<eng::Image>();
    Label(window, "txtLevel", kCenter, {0, 50}, {380, 32}, 24);
    Row(window, "Capacity", {0, 0}, "icon_capacity");
    Row(window, "AddQueue", {0, -56}, "icon_queue_forge");

    auto& buy = ButtonWidget(window, "btnUpgrade", kCenter, {0, -140}, {200, 56}, kBuyColor);
    Label(buy, "txtPrice", kCenter, {0, 0}, {190, 50}, 26);
    auto& max = Widget(window, "btnMaxUpgrade", kCenter, {0, -140}, {200, 56});
    Picture(max, kMax);
    Label(max, "Text", kCenter, {0, 0}, {190, 50}, 26, "MAX");
    max.SetActive(false);
    Label(ButtonWidget(window, "btnClose", kCenter, {185, 185}, {44, 44}, kCloseColor), "Text", kCenter,
          {0, 0}, {40, 40}, 24, "X");
}

}  // namespace

void BaseCampPanelPrefab::Register() {
    eng::Prefabs::Register("BaseCampPanel", BuildPanel);
}
