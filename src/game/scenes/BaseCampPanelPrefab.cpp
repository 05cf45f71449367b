#include "game/scenes/BaseCampPanelPrefab.h"

#include <string>

#include "engine/assets/Prefabs.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

constexpr eng::Color kShade{0, 0, 0, 0.55f};
constexpr eng::Color kWindow{0.16f, 0.13f, 0.2f, 1};
constexpr eng::Color kRow{0.24f, 0.2f, 0.3f, 1};
constexpr eng::Color kBuy{0.3f, 0.62f, 0.32f, 1};
constexpr eng::Color kMax{0.85f, 0.65f, 0.2f, 1};
constexpr eng::Color kClose{0.62f, 0.28f, 0.26f, 1};

constexpr eng::Vector2 kCenter{0.5f, 0.5f};
constexpr eng::Vector2 kLeft{0, 0.5f};

eng::GameObject& Widget(eng::GameObject& parent, std::string name, eng::Vector2 anchor, eng::Vector2 position,
                        eng::Vector2 size) {
    auto& object = eng::GameObject::Create(std::move(name), &parent.transform());
    auto& rect = object.AddComponent<eng::RectTransform>();
    rect.anchorMin = rect.anchorMax = rect.pivot = anchor;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return object;
}

eng::Text& Label(eng::GameObject& parent, std::string name, eng::Vector2 anchor, eng::Vector2 position,
                 eng::Vector2 size, float fontSize, std::string text = "") {
    auto& label = Widget(parent, std::move(name), anchor, position, size).AddComponent<eng::Text>();
    label.fontSize = fontSize;
    label.text = std::move(text);
    return label;
}

eng::GameObject& ButtonObject(eng::GameObject& parent, std::string name, eng::Vector2 position,
                              eng::Vector2 size, eng::Color color) {
    auto& object = Widget(parent, std::move(name), kCenter, position, size);
    object.AddComponent<eng::Image>().color = color;
    object.AddComponent<eng::Button>();
    return object;
}

// A line of the panel: its "Image" on the left and "txtValue" beside it.
void Row(eng::GameObject& window, std::string name, eng::Vector2 position) {
    auto& row = Widget(window, std::move(name), kCenter, position, {360, 48});
    row.AddComponent<eng::Image>().color = kRow;
    Widget(row, "Image", kLeft, {6, 0}, {36, 36}).AddComponent<eng::Image>();
    Label(row, "txtValue", kLeft, {52, 0}, {300, 40}, 22);
}

void BuildPanel(eng::GameObject& root) {
    auto& rect = root.AddComponent<eng::RectTransform>();
    rect.anchorMin = eng::Vector2(0);
    rect.anchorMax = eng::Vector2(1);
    rect.sizeDelta = eng::Vector2(0);
    auto& group = root.AddComponent<eng::CanvasGroup>();
    group.alpha = 0;
    group.interactable = false;
    group.blocksRaycasts = false;
    root.AddComponent<eng::Image>().color = kShade;

    auto& window = Widget(root, "Window", kCenter, {0, 0}, {420, 420});
    window.AddComponent<eng::Image>().color = kWindow;
    Label(window, "txtTitle", kCenter, {0, 180}, {380, 40}, 30, "Base Camp");
    Widget(window, "Icon", kCenter, {0, 110}, {80, 80}).AddComponent<eng::Image>();
    Label(window, "txtLevel", kCenter, {0, 50}, {380, 32}, 24);
    Row(window, "Capacity", {0, 0});
    Row(window, "AddQueue", {0, -56});

    auto& buy = ButtonObject(window, "btnUpgrade", {0, -140}, {200, 56}, kBuy);
    Label(buy, "txtPrice", kCenter, {0, 0}, {190, 50}, 26);
    auto& max = Widget(window, "btnMaxUpgrade", kCenter, {0, -140}, {200, 56});
    max.AddComponent<eng::Image>().color = kMax;
    Label(max, "Text", kCenter, {0, 0}, {190, 50}, 26, "MAX");
    max.SetActive(false);
    Label(ButtonObject(window, "btnClose", {185, 185}, {44, 44}, kClose), "Text", kCenter, {0, 0}, {40, 40},
          24, "X");
}

}  // namespace

void BaseCampPanelPrefab::Register() {
    eng::Prefabs::Register("BaseCampPanel", BuildPanel);
}
