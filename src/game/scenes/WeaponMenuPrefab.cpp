#include "game/scenes/WeaponMenuPrefab.h"

#include <string>
#include <string_view>

#include "engine/assets/Prefabs.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIParticleEmitter.h"
#include "game/core/PanelChildren.h"
#include "game/home/CardPulse.h"
#include "game/meta/WeaponManager.h"
#include "game/scenes/UiWidgets.h"

namespace {

using namespace UiWidgets;
using Nimbrel::WeaponManager;

constexpr eng::Color kFrame{0.24f, 0.2f, 0.3f, 1};
constexpr eng::Color kButton{0.22f, 0.19f, 0.3f, 0.9f};
constexpr eng::Color kButtonGlow{0.4f, 0.34f, 0.55f, 0.95f};
constexpr eng::Color kReason{1, 0.45f, 0.4f, 1};
constexpr eng::Color kBadge{0.95f, 0.7f, 0.2f, 1};
constexpr eng::Color kLock{0.35f, 0.35f, 0.38f, 1};
constexpr eng::Color kBubble{0.9f, 0.2f, 0.2f, 1};
constexpr eng::Color kGlow{1, 0.9f, 0.55f, 0.8f};
constexpr eng::Color kStar{1, 0.85f, 0.3f, 1};

// A pickaxe picture on the button, with the marks the menu and the tutorial switch.
void BuildMenuButton(eng::GameObject& root) {
    Place(root, kTopLeft, {360, -20}, {84, 84});
    Picture(root, kButton, "round");
    root.AddComponent<eng::Button>();
    root.AddComponent<CardPulse>().pulseColor = kButtonGlow;
    Overlay(Widget(root, "Icon", kCenter, {0, 4}, {56, 56}), eng::Color::White());
    auto& badge = Widget(root, "LevelBadge", kBottom, {0, -10}, {64, 24});
    Overlay(badge, kBadge);
    Label(badge, "txtLevel", kCenter, {0, 0}, {64, 24}, 16, "Lv 2");
    badge.SetActive(false);
    auto& lock = Widget(root, "Lock", kCenter, {0, 0}, {36, 36});
    Overlay(lock, kLock);
    lock.SetActive(false);
    auto& bubble = Widget(root, "Bubble", kTopRight, {8, 8}, {28, 28});
    Overlay(bubble, kBubble, "circle");
    Label(bubble, "Text", kCenter, {0, 0}, {28, 28}, 20, "!");
    bubble.SetActive(false);
}

eng::UIParticleEmitter& Emitter(eng::GameObject& parent, std::string name) {
    return Widget(parent, std::move(name), kCenter, {0, 0}, {10, 10}).AddComponent<eng::UIParticleEmitter>();
}

void BuildMenu(eng::GameObject& root, WeaponManager& manager) {
    auto& group = HiddenBackdrop(root, kPanelDim);
    group.interactable = false;
    manager.groupWeaponMenu = group;

    auto& window = Widget(root, "Window", kCenter, {0, 0}, {440, 480});
    Picture(window, kPanelWindow);
    Label(window, "txtTitle", kCenter, {0, 200}, {380, 40}, 30, "Pickaxe");
    Label(ButtonWidget(window, "btnClose", kCenter, {195, 215}, {44, 44}, kCloseColor), "Text", kCenter,
          {0, 0}, {40, 40}, 24, "X");
    auto& frame = Widget(window, "Frame", kCenter, {0, 80}, {160, 160});
    Picture(frame, kFrame);
    manager.iconPickaxe = Picture(Widget(frame, "Icon", kCenter, {0, 0}, {120, 120}), eng::Color::White());
    manager.txtValue = Label(window, "txtValue", kCenter, {0, -25}, {380, 40}, 30);
    auto& price = Widget(window, "Price", kCenter, {0, -80}, {200, 40});
    Picture(Widget(price, "Icon", kLeft, {20, 0}, {32, 32}), eng::Color::White(), "coin");
    manager.txtPrice = Label(price, "txtPrice", kLeft, {60, 0}, {130, 40}, 28);
    auto& buy = ButtonWidget(window, "btnUpgrade", kCenter, {0, -170}, {240, 64}, kBuyColor);
    Label(buy, "Text", kCenter, {0, 0}, {240, 64}, 28, "UPGRADE");
    manager.btnUpgrade = buy.GetComponent<eng::Button>();
    auto& reason = Label(window, "txtCannotUpgrade", kCenter, {0, -170}, {400, 64}, 28);
    reason.color = kReason;
    reason.gameObject().SetActive(false);
    manager.txtCannotUpgrade = reason;
}

// The glow behind the picture while it charges, and the stars as it turns into the new one.
void BuildUpgradePanel(eng::GameObject& root, WeaponManager& manager) {
    HiddenBackdrop(root, kPanelDim);
    manager.panelUpgrade = root;

    auto& popup = Widget(root, "Popup", kCenter, {0, 0}, {460, 460});
    Picture(popup, kPanelWindow);
    Label(popup, "txtTitle", kCenter, {0, 190}, {420, 40}, 28, "Pickaxe upgraded!");
    auto& glow = Emitter(popup, "Anim");
    glow.loop = true;
    glow.emissionRate = 30;
    glow.startLifetime = 0.8f;
    glow.startSpeed = 140;
    glow.startSize = eng::Vector3(24);
    glow.startColor = kGlow;
    manager.anim = glow;
    manager.icon = Picture(Widget(popup, "Icon", kCenter, {0, 30}, {160, 160}), eng::Color::White());
    auto& stars = Emitter(popup, "AnimStars");
    stars.burstCount = 24;
    stars.emissionRate = 0;
    stars.duration = 0.3f;
    stars.startLifetime = 0.9f;
    stars.startSpeed = 420;
    stars.startSize = eng::Vector3(18);
    stars.startColor = kStar;
    manager.animStars = stars;
    auto& name = Widget(popup, "Name", kCenter, {0, -90}, {380, 48});
    Picture(name, kFrame);
    manager.txtName = Label(name, "txtName", kCenter, {0, 0}, {380, 48}, 30);
    auto& close = ButtonWidget(popup, "btnClose", kCenter, {0, -175}, {220, 64}, kBuyColor);
    Label(close, "Text", kCenter, {0, 0}, {220, 64}, 28, "OK");  // the label must stay the first child
    manager.btnClose = close.GetComponent<eng::Button>();
}

void BuildWeaponMenu(eng::GameObject& root) {
    Stretch(root);
    auto& manager = root.AddComponent<WeaponManager>();
    BuildMenu(Child(root, "Menu"), manager);
    BuildUpgradePanel(Child(root, "PanelUpgrade"), manager);
    if (auto* close = PanelChildren::Component<eng::Button>(root, "Menu/Window/btnClose"))
        close->onClick.AddListener([menu = eng::Ref<WeaponManager>(manager)] {
            if (menu) menu->CloseWeaponMenu();
        });
}

}  // namespace

void WeaponMenuPrefab::Register() {
    eng::Prefabs::Register("WeaponMenu", BuildWeaponMenu);
    eng::Prefabs::Register("PickaxeMenuButton", BuildMenuButton);
}

eng::GameObject* WeaponMenuPrefab::Place(eng::GameObject& canvas, eng::GameObject& hud) {
    eng::GameObject* menu = eng::Instantiate("WeaponMenu", &canvas.transform());
    if (!menu) return nullptr;
    menu->SetName("WeaponMenu");
    auto* manager = menu->GetComponent<WeaponManager>();
    eng::GameObject* button = eng::Instantiate("PickaxeMenuButton", &hud.transform());
    if (!button) return menu;
    button->SetName("PickaxeMenuButton");
    manager->iconPickaxeButton = PanelChildren::Component<eng::Image>(*button, "Icon");
    manager->bubble = PanelChildren::Object(*button, "Bubble");
    button->GetComponent<eng::Button>()->onClick.AddListener([menu = eng::Ref<WeaponManager>(manager)] {
        if (menu) menu->OpenWeaponMenu();
    });
    return menu;
}
