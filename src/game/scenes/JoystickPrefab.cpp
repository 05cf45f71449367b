#include "game/scenes/JoystickPrefab.h"

#include <string>

#include "engine/assets/Prefabs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/TolvaneEngine/Scripts/Actors/UIJoystick.h"
#include "game/scenes/UiWidgets.h"

using TolvaneEngine::UIJoystick;

namespace {

using UiWidgets::Child;

constexpr eng::Color kBase{1, 1, 1, 0.35f};
constexpr eng::Color kKnob{1, 1, 1, 0.8f};

eng::RectTransform& Widget(eng::GameObject& object, eng::Vector2 anchor, eng::Vector2 position, float size) {
    auto& rect = object.AddComponent<eng::RectTransform>();
    rect.anchorMin = rect.anchorMax = anchor;
    rect.anchoredPosition = position;
    rect.sizeDelta = eng::Vector2(size);
    return rect;
}

// Every pointer event of the stick area and of the dash button goes to its touch operation.
void WireStickArea(eng::EventTrigger& trigger, eng::Ref<UIJoystick> joystick) {
    trigger.onPointerDown.AddListener([joystick](const eng::PointerEventData& data) {
        if (joystick) joystick->TouchDown(data);
    });
    trigger.onDrag.AddListener([joystick](const eng::PointerEventData& data) {
        if (joystick) joystick->TouchDrag(data);
    });
    trigger.onPointerUp.AddListener([joystick](const eng::PointerEventData& data) {
        if (joystick) joystick->TouchUp(data);
    });
}

void WireDashButton(eng::EventTrigger& trigger, eng::Ref<UIJoystick> joystick) {
    trigger.onPointerDown.AddListener([joystick](const eng::PointerEventData& data) {
        if (joystick) joystick->DashTouchDown(data);
    });
    trigger.onDrag.AddListener([joystick](const eng::PointerEventData& data) {
        if (joystick) joystick->DashTouchDrag(data);
    });
    trigger.onPointerUp.AddListener([joystick](const eng::PointerEventData&) {
        if (joystick) joystick->DashTouchUp();
    });
}

void BuildJoystick(eng::GameObject& root) {
    UiWidgets::Stretch(root);
    root.AddComponent<eng::Image>().color = eng::Color::Clear();  // catches touches anywhere

    auto& background = Child(root, "Background");
    Widget(background, {0, 0}, {200, 180}, 160);
    auto& base = background.AddComponent<eng::Image>();
    base.color = kBase;
    base.sprite = "circle";
    auto& backgroundGroup = background.AddComponent<eng::CanvasGroup>();
    auto& knob = Child(background, "Knob");  // must stay the base's first child
    Widget(knob, {0.5f, 0.5f}, {0, 0}, 70);
    auto& knobImage = knob.AddComponent<eng::Image>();
    knobImage.color = kKnob;
    knobImage.sprite = "circle";

    auto& dash = Child(root, "DashButton");
    Widget(dash, {1, 0}, {-170, 170}, 150);
    auto& dashImage = dash.AddComponent<eng::Image>();
    dashImage.sprite = "circle";
    dashImage.color = {0.95f, 0.55f, 0.2f, 0.9f};
    auto& label = Child(dash, "Text");
    Widget(label, {0.5f, 0.5f}, {0, 0}, 150);
    label.AddComponent<eng::Text>().text = "DASH";

    auto& joystick = root.AddComponent<UIJoystick>();
    joystick._background = backgroundGroup;
    joystick.dashTransform = dash;
    WireStickArea(root.AddComponent<eng::EventTrigger>(), joystick);
    WireDashButton(dash.AddComponent<eng::EventTrigger>(), joystick);
}

}  // namespace

void JoystickPrefab::Register() {
    eng::Prefabs::Register("UIJoystick", BuildJoystick);
}
