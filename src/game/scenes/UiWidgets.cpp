#include "game/scenes/UiWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace UiWidgets {

eng::GameObject& Child(eng::GameObject& parent, std::string name) {
    return eng::GameObject::Create(std::move(name), &parent.transform());
}

eng::RectTransform& Place(eng::GameObject& object, eng::Vector2 anchor, eng::Vector2 position,
                          eng::Vector2 size) {
    auto& rect = object.AddComponent<eng::RectTransform>();
    rect.anchorMin = rect.anchorMax = rect.pivot = anchor;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return rect;
}

eng::GameObject& Widget(eng::GameObject& parent, std::string name, eng::Vector2 anchor, eng::Vector2 position,
                        eng::Vector2 size) {
    auto& object = Child(parent, std::move(name));
    Place(object, anchor, position, size);
    return object;
}

eng::RectTransform& Stretch(eng::GameObject& object) {
    auto& rect = object.AddComponent<eng::RectTransform>();
    rect.anchorMin = eng::Vector2(0);
    rect.anchorMax = eng::Vector2(1);
    rect.sizeDelta = eng::Vector2(0);
    return rect;
}

eng::Image& Picture(eng::GameObject& object, eng::Color color, std::string sprite) {
    auto& image = object.AddComponent<eng::Image>();
    image.color = color;
    image.sprite = std::move(sprite);
    return image;
}

eng::Image& Overlay(eng::GameObject& object, eng::Color color, std::string sprite) {
    auto& image = Picture(object, color, std::move(sprite));
    image.raycastTarget = false;
    return image;
}

eng::Text& Label(eng::GameObject& parent, std::string name, eng::Vector2 anchor, eng::Vector2 position,
                 eng::Vector2 size, float fontSize, std::string text) {
    auto& label = Widget(parent, std::move(name), anchor, position, size).AddComponent<eng::Text>();
    label.fontSize = fontSize;
    label.text = std::move(text);
    return label;
}

eng::CanvasGroup& HiddenBackdrop(eng::GameObject& root, eng::Color dim) {
    Stretch(root);
    auto& group = root.AddComponent<eng::CanvasGroup>();
    group.alpha = 0;
    group.blocksRaycasts = false;
    Picture(root, dim);
    return group;
}

eng::GameObject& ButtonWidget(eng::GameObject& parent, std::string name, eng::Vector2 anchor,
                              eng::Vector2 position, eng::Vector2 size, eng::Color color) {
    auto& object = Widget(parent, std::move(name), anchor, position, size);
    Picture(object, color);
    object.AddComponent<eng::Button>();
    return object;
}

}  // namespace UiWidgets
