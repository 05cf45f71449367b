#include "game/scenes/NoticePrefab.h"

#include <string>

#include "engine/assets/Prefabs.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/core/Notice.h"
#include "game/scenes/UiWidgets.h"

namespace {

using namespace UiWidgets;

constexpr eng::Color kPanel{0.16f, 0.13f, 0.2f, 1};
constexpr eng::Color kOkButton{0.3f, 0.62f, 0.32f, 1};
constexpr eng::Color kCancelButton{0.62f, 0.28f, 0.26f, 1};
constexpr eng::Vector2 kPopupSize{460, 280};
constexpr eng::Vector2 kButtonSize{180, 60};

eng::GameObject& Panel(eng::GameObject& parent, std::string name) {
    auto& panel = Widget(parent, std::move(name), kCenter, {0, 0}, kPopupSize);
    Picture(panel, kPanel);
    Label(panel, "Text_Title", kTop, {0, -20}, {420, 44}, 32, "Notice!");
    Label(panel, "Text_Info", kCenter, {0, 20}, {420, 80}, 24);
    return panel;
}

eng::GameObject& PopupButton(eng::GameObject& popup, std::string name, eng::Vector2 position,
                             eng::Color color) {
    return ButtonWidget(popup, std::move(name), kBottom, position, kButtonSize, color);
}

void BuildMessage(eng::GameObject& root) {
    auto& popup = Panel(root, "Popup");
    Label(PopupButton(popup, "Button_Ok", {0, 24}, kOkButton), "Text", kCenter, {0, 0}, kButtonSize, 24,
          "OK");
    auto& icon = Widget(popup, "icon", kCenter, {0, 20}, {64, 64});
    icon.AddComponent<eng::Image>();
    icon.SetActive(false);
}

void BuildConfirmation(eng::GameObject& root) {
    auto& popup = Panel(root, "PopupConfirmRefund");
    Label(PopupButton(popup, "Button_Cancel", {-100, 24}, kCancelButton), "Text", kCenter, {0, 0},
          kButtonSize, 24, "Cancel");
    auto& ok = PopupButton(popup, "Button_Ok", {100, 24}, kOkButton);
    auto& groupCash = Child(ok, "GroupCash");
    Stretch(groupCash);
    // The price label must stay the first child.
    Label(groupCash, "Text_Price", kCenter, {16, 0}, {120, 50}, 24);
    Widget(groupCash, "Image", kLeft, {14, 0}, {32, 32}).AddComponent<eng::Image>();
    popup.SetActive(false);
}

void BuildNotice(eng::GameObject& root) {
    HiddenBackdrop(root, kPanelDim);  // dims the screen behind the pop-up
    BuildMessage(root);
    BuildConfirmation(root);
    root.AddComponent<Notice>();
}

}  // namespace

void NoticePrefab::Register() {
    eng::Prefabs::Register("Notice", BuildNotice);
}
