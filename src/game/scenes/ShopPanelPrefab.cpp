#include "game/scenes/ShopPanelPrefab.h"

#include "engine/assets/Prefabs.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/meta/ShopManager.h"
#include "game/scenes/UiWidgets.h"

namespace {

using namespace UiWidgets;

constexpr eng::Color kCard{0.24f, 0.2f, 0.3f, 1};
constexpr eng::Color kMax{0.55f, 0.5f, 0.25f, 1};
constexpr eng::Color kLock{0.1f, 0.1f, 0.12f, 0.6f};
constexpr eng::Vector2 kCardSize{560, 64};
constexpr float kCardGap = 6;

void BuildCard(eng::GameObject& root) {
    auto& rect = root.AddComponent<eng::RectTransform>();
    rect.anchorMin = rect.anchorMax = rect.pivot = kTop;
    rect.sizeDelta = kCardSize;
    Picture(root, kCard);
    root.AddComponent<eng::Button>();
    Overlay(Widget(root, "Icon", kLeft, {8, 0}, {48, 48}), eng::Color::White());
    Label(root, "txtName", kTopLeft, {66, -4}, {300, 26}, 20);
    Label(root, "txtDesc", kTopLeft, {66, -32}, {330, 26}, 16);
    auto& lock = Widget(root, "Lock", kLeft, {8, 0}, {48, 48});
    Overlay(lock, kLock);
    lock.SetActive(false);
    auto& max = Widget(root, "ButtonMax", kRight, {-8, 0}, {140, 48});
    Overlay(max, kMax);
    Label(max, "txt", kCenter, {0, 0}, {140, 48}, 20, "MAX");
    max.SetActive(false);
    auto& buy = ButtonWidget(root, "Button", kRight, {-8, 0}, {140, 48}, kBuyColor);
    Overlay(Widget(buy, "Image", kLeft, {6, 0}, {24, 24}), eng::Color::White(), "coin");
    Label(buy, "txtPrice", kLeft, {34, 8}, {100, 22}, 18);
    Label(buy, "txt", kLeft, {34, -12}, {100, 18}, 14, "Upgrade");
}

void BuildShop(eng::GameObject& root) {
    HiddenBackdrop(root, kPanelDim).interactable = false;
    auto& shop = root.AddComponent<ShopManager>();
    shop.shopPanel = root;
    shop.shopPrefabs = "TalentCard";
    auto& window = Widget(root, "Window", kCenter, {0, 0}, {600, 600});
    Picture(window, kPanelWindow);
    Label(window, "txtTitle", kTop, {0, -10}, {400, 40}, 30, "Talents");
    auto& close = ButtonWidget(window, "btnClose", kTopRight, {-8, -8}, {44, 44}, kCloseColor);
    Label(close, "Text", kCenter, {0, 0}, {40, 40}, 24, "X");
    close.GetComponent<eng::Button>()->onClick.AddListener([self = eng::Ref<ShopManager>(shop)] {
        if (self) self->OpenShop(false);
    });
    auto& content = Widget(window, "Content", kTop, {0, -60}, {kCardSize.x, 520});
    content.AddComponent<eng::VerticalLayoutGroup>().spacing = kCardGap;
    shop.content = content;
}

}  // namespace

void ShopPanelPrefab::Register() {
    eng::Prefabs::Register("ShopPanel", BuildShop);
    eng::Prefabs::Register("TalentCard", BuildCard);
}

eng::GameObject* ShopPanelPrefab::Place(eng::GameObject& canvas, eng::GameObject* hud) {
    eng::GameObject* panel = eng::Instantiate("ShopPanel", &canvas.transform());
    if (!panel) return nullptr;
    panel->SetName("ShopPanel");
    panel->GetComponent<ShopManager>()->hud = hud;
    return panel;
}
