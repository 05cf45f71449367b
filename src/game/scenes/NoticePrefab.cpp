#include "game/scenes/NoticePrefab.h"

#include <string>

#include "engine/assets/Prefabs.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Notice.h"
#include "game/scenes/UiWidgets.h"

namespace {

using UiWidgets::Child;

constexpr eng::Color kPanel{0.16f, 0.13f, 0.2f, 1};
constexpr eng::Color kOkButton{0.3f, 0.62f, 0.32f, 1};
constexpr eng::Color kCancelButton{0.62f, 0.28f, 0.26f, 1};

eng::Text& Label(eng::GameObject& parent, std::string name, std::string text, float fontSize) {
    auto& label = Child(parent, std::move(name)).AddComponent<eng::Text>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    return label;
}

eng::GameObject& ButtonObject(eng::GameObject& parent, std::string name, eng::Color color) {
    auto& object = Child(parent, std::move(name));
    object.AddComponent<eng::Image>().color = color;
    object.AddComponent<eng::Button>();
    return object;
}

eng::GameObject& Panel(eng::GameObject& parent, std::string name) {
    auto& panel = Child(parent, std::move(name));
    panel.AddComponent<eng::Image>().color = kPanel;
    Label(panel, "Text_Title", "Notice!", 32);
    Label(panel, "Text_Info", "", 24);
    return panel;
}

void BuildMessage(eng::GameObject& root) {
    auto& popup = Panel(root, "Popup");
    Label(ButtonObject(popup, "Button_Ok", kOkButton), "Text", "OK", 24);
    auto& icon = Child(popup, "icon");
    icon.AddComponent<eng::Image>();
    icon.SetActive(false);
}

void BuildConfirmation(eng::GameObject& root) {
    auto& popup = Panel(root, "PopupConfirmRefund");
    Label(ButtonObject(popup, "Button_Cancel", kCancelButton), "Text", "Cancel", 24);
    auto& groupCash = Child(ButtonObject(popup, "Button_Ok", kOkButton), "GroupCash");
    Label(groupCash, "Text_Price", "", 24);  // the price label must stay the first child
    Child(groupCash, "Image").AddComponent<eng::Image>();
    popup.SetActive(false);
}

void BuildNotice(eng::GameObject& root) {
    auto& group = root.AddComponent<eng::CanvasGroup>();
    group.alpha = 0;
    group.blocksRaycasts = false;
    root.AddComponent<eng::Image>().color = {0, 0, 0, 0.6f};  // dims the screen behind the pop-up
    BuildMessage(root);
    BuildConfirmation(root);
    root.AddComponent<Notice>();
}

}  // namespace

void NoticePrefab::Register() {
    eng::Prefabs::Register("Notice", BuildNotice);
}
