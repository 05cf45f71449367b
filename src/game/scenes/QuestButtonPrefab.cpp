#include "game/scenes/QuestButtonPrefab.h"

#include "engine/assets/Prefabs.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/home/CardPulse.h"
#include "game/meta/ProgressionManager.h"
#include "game/scenes/UiWidgets.h"

namespace {

using namespace UiWidgets;

constexpr eng::Color kButton{0.22f, 0.19f, 0.3f, 0.9f};
constexpr eng::Color kButtonGlow{0.45f, 0.62f, 0.3f, 0.95f};
constexpr eng::Color kIconBack{0.3f, 0.26f, 0.4f, 1};
constexpr eng::Color kBarBack{0.2f, 0.2f, 0.25f, 1};

void BuildQuestButton(eng::GameObject& root) {
    auto& rect = Place(root, kTopLeft, {548, -20}, {280, 84});
    Picture(root, kButton);
    auto& button = root.AddComponent<eng::Button>();
    root.AddComponent<CardPulse>().pulseColor = kButtonGlow;
    auto& back = Widget(root, "BGIcon", kLeft, {8, 0}, {64, 64});
    Overlay(back, kIconBack);
    Overlay(Widget(back, "Icon", kCenter, {0, 0}, {56, 56}), eng::Color::White());
    Label(root, "txtTitle", kTopLeft, {80, -6}, {192, 36}, 16);
    auto& sliderObject = Widget(root, "Slider", eng::Vector2(0, 0), {80, 10}, {192, 26});
    Overlay(sliderObject, kBarBack);
    auto& fill = Child(sliderObject, "Fill");
    Stretch(fill);
    auto& slider = sliderObject.AddComponent<eng::Slider>();
    slider.fillImage = Overlay(fill, eng::Color::White(), "Quest Bar");
    Label(sliderObject, "txtProgress", kCenter, {0, 0}, {192, 26}, 16);

    auto& quests = root.AddComponent<ProgressionManager>();
    quests.btnQuest = button;
    quests.coinSprite = "coin";
    quests.targetAttr = rect;
    quests.fillImageSlider = slider.fillImage;
    quests.colorOnProgress = "Quest Bar";
    quests.colorOnActive = "Quest Bar Ready";
}

}  // namespace

void QuestButtonPrefab::Register() {
    eng::Prefabs::Register("QuestButton", BuildQuestButton);
}

eng::GameObject* QuestButtonPrefab::Place(eng::GameObject& hud) {
    eng::GameObject* button = eng::Instantiate("QuestButton", &hud.transform());
    if (button) button->SetName("QuestButton");
    return button;
}
