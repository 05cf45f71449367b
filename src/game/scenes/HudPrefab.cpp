#include "game/scenes/HudPrefab.h"

#include <string>

#include "engine/assets/Prefabs.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIParticleEmitter.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/core/CurrencyUI.h"
#include "game/core/UICurrencyManager.h"
#include "game/core/UIMaterialManager.h"
#include "game/scenes/UiWidgets.h"

namespace {

using namespace UiWidgets;

constexpr eng::Color kPanel{0.1f, 0.09f, 0.14f, 0.75f};
constexpr eng::Color kBarBack{0.2f, 0.2f, 0.25f, 1};
constexpr eng::Color kBarFill{0.45f, 0.8f, 0.35f, 1};
constexpr eng::Color kBadge{0.95f, 0.7f, 0.2f, 1};

// The HUD only shows: every picture lets touches through to the joystick under it.
// A counter: a panel with its "Icon" on the left and "txtValue" beside it.
struct Counter {
    eng::GameObject& panel;
    eng::Image& icon;
    eng::Text& value;
};

Counter MakeCounter(eng::GameObject& parent, std::string name, eng::Vector2 position,
                    std::string sprite = "") {
    auto& panel = Widget(parent, std::move(name), kTopRight, position, {170, 44});
    Overlay(panel, kPanel);
    auto& icon =
        Overlay(Widget(panel, "Icon", kLeft, {4, 0}, {36, 36}), eng::Color::White(), std::move(sprite));
    auto& value = Label(panel, "txtValue", kLeft, {48, 0}, {118, 40}, 24);
    return {panel, icon, value};
}

eng::GameObject& ExperienceBar(eng::GameObject& parent, UICurrencyManager& currencies) {
    auto& exp = Widget(parent, "EXP", kTopLeft, {20, -20}, {320, 48});
    Overlay(exp, kPanel);
    currencies.iconExp = Overlay(Widget(exp, "Icon", kLeft, {6, 0}, {28, 28}), eng::Color::White(), "exp");
    auto& sliderObject = Widget(exp, "Slider", kLeft, {40, 0}, {220, 20});
    Overlay(sliderObject, kBarBack);
    auto& fill = Child(sliderObject, "Fill");
    Stretch(fill);
    auto& slider = sliderObject.AddComponent<eng::Slider>();
    slider.fillImage = Overlay(fill, kBarFill);
    slider.SetValue(0);
    Label(exp, "txtValue", kLeft, {40, 0}, {220, 20}, 16);
    auto& badge = Widget(exp, "LevelBadge", kRight, {-6, 0}, {44, 44});
    Overlay(badge, kBadge);
    Label(badge, "txtLevel", kCenter, {0, 0}, {44, 44}, 22);
    return exp;
}

void BuildHud(eng::GameObject& root) {
    Stretch(root);
    auto& currencies = root.AddComponent<UICurrencyManager>();
    currencies.exp = ExperienceBar(root, currencies);
    Counter coin = MakeCounter(root, "Coin", {-20, -20}, "coin");
    currencies.coin = coin.panel;
    currencies.iconCoin = coin.icon;
    Counter gem = MakeCounter(root, "Gem", {-20, -72}, "gem");
    currencies.gem = gem.panel;
    currencies.iconGem = gem.icon;

    auto& materials = Widget(root, "Materials", kTopLeft, {20, -84}, {150, 400});
    materials.AddComponent<eng::VerticalLayoutGroup>().spacing = 4;  // the latest change on top
    auto& materialList = root.AddComponent<UIMaterialManager>();
    materialList.content = materials;
    materialList.rowTemplate = "UIMaterialRow";

    currencies.target = Widget(root, "Target", kCenter, {0, 0}, {10, 10});
    auto& bursts = Child(root, "Bursts");  // last, so bursts fly over every counter
    Stretch(bursts);
    currencies.burstParent = bursts;
    currencies.burstTemplate = "Burst";
    currencies.currencyBurstTemplate = "CurrencyBurst";
    currencies.targetCurrency = "CurrencyTarget";
}

void BuildMaterialRow(eng::GameObject& root) {
    auto& rect = root.AddComponent<eng::RectTransform>();
    rect.anchorMin = rect.anchorMax = rect.pivot = kTopLeft;
    rect.sizeDelta = {150, 40};
    Overlay(root, kPanel);
    Overlay(Widget(root, "Image", kLeft, {4, 0}, {32, 32}), eng::Color::White());
    Label(root, "txtName", kTopLeft, {40, -2}, {106, 16},
          13);  // the material, as the picture alone does not say
    Label(root, "txtValue", kTopLeft, {40, -18}, {106, 20}, 18);
}

void BuildMarker(eng::GameObject& root) {
    root.AddComponent<eng::RectTransform>().sizeDelta = eng::Vector2(10);
}

eng::UIParticleEmitter& Emitter(eng::GameObject& root) {
    root.AddComponent<eng::RectTransform>().sizeDelta = eng::Vector2(10);
    return root.AddComponent<eng::UIParticleEmitter>();
}

// Icons thrown out of a point that then fly onto their counter.
void BuildCurrencyBurst(eng::GameObject& root) {
    auto& emitter = Emitter(root);
    emitter.burstCount = 10;
    emitter.emissionRate = 0;
    emitter.duration = 0.5f;
    emitter.startLifetime = 1.2f;
    emitter.attractDelay = 0.35f;
    emitter.startSpeed = 260;
}

void BuildBurst(eng::GameObject& root) {
    auto& emitter = Emitter(root);
    emitter.burstCount = 12;
    emitter.emissionRate = 0;
    emitter.duration = 1;
    emitter.startLifetime = 0.8f;
    emitter.startSpeed = 320;
}

eng::GameObject& Badge(eng::GameObject& parent, std::string name, eng::Vector2 position) {
    auto& badge = Widget(parent, std::move(name), kTop, position, {200, 40});
    Overlay(badge, kPanel);
    Label(badge, "txt", kCenter, {0, 0}, {200, 40}, 24);
    return badge;
}

void BuildCurrencyUI(eng::GameObject& root) {
    Stretch(root);
    auto& ui = root.AddComponent<CurrencyUI>();
    Counter darkness = MakeCounter(root, "Darkness", {-20, -20});
    Counter keys = MakeCounter(root, "Keys", {-20, -72});
    Counter goldSoul = MakeCounter(root, "GoldSoul", {-20, -124});
    Counter heart = MakeCounter(root, "Heart", {-20, -176});
    ui.tDarkness = darkness.value;
    ui.tKeys = keys.value;
    ui.tGoldSoul = goldSoul.value;
    ui.tHeart = heart.value;
    ui.darkness = darkness.icon;
    ui.keys = keys.icon;
    ui.goldSoul = goldSoul.icon;
    ui.heart = heart.icon;
    ui.mapLevelStatus = Badge(root, "MapLevelStatus", {-110, -20});
    ui.diffStatus = Badge(root, "DiffStatus", {110, -20});

    auto& reward = Child(root, "RewardBurst");
    auto& sss = Emitter(reward);
    sss.burstCount = 0;
    sss.duration = 2;
    sss.startLifetime = 1.2f;
    sss.attractDelay = 0.35f;
    ui.sss = sss;
}

}  // namespace

void HudPrefab::Register() {
    eng::Prefabs::Register("HUD", BuildHud);
    eng::Prefabs::Register("UIMaterialRow", BuildMaterialRow);
    eng::Prefabs::Register("CurrencyTarget", BuildMarker);
    eng::Prefabs::Register("CurrencyBurst", BuildCurrencyBurst);
    eng::Prefabs::Register("Burst", BuildBurst);
    eng::Prefabs::Register("CurrencyUI", BuildCurrencyUI);
}
