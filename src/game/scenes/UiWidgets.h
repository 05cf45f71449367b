#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/render/Color.h"

namespace eng {
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace eng

// The small building blocks the interface prefabs are made of.
namespace UiWidgets {

inline constexpr eng::Vector2 kCenter{0.5f, 0.5f};
inline constexpr eng::Vector2 kLeft{0, 0.5f};
inline constexpr eng::Vector2 kRight{1, 0.5f};
inline constexpr eng::Vector2 kTop{0.5f, 1};
inline constexpr eng::Vector2 kBottom{0.5f, 0};
inline constexpr eng::Vector2 kTopLeft{0, 1};
inline constexpr eng::Vector2 kTopRight{1, 1};

// The panels' shared colours: the dimmed screen behind a panel, its window, its close and buy buttons.
inline constexpr eng::Color kPanelDim{0, 0, 0, 0.6f};
inline constexpr eng::Color kPanelWindow{0.16f, 0.13f, 0.2f, 1};
inline constexpr eng::Color kCloseColor{0.62f, 0.28f, 0.26f, 1};
inline constexpr eng::Color kBuyColor{0.3f, 0.62f, 0.32f, 1};

eng::GameObject& Child(eng::GameObject& parent, std::string name);

// Gives the object a rect pinned at `anchor` of its parent, with its pivot on the same point.
eng::RectTransform& Place(eng::GameObject& object, eng::Vector2 anchor, eng::Vector2 position,
                          eng::Vector2 size);

// A child widget pinned at `anchor` of its parent, with its pivot on the same point.
eng::GameObject& Widget(eng::GameObject& parent, std::string name, eng::Vector2 anchor, eng::Vector2 position,
                        eng::Vector2 size);

// Makes the object's rect fill its parent.
eng::RectTransform& Stretch(eng::GameObject& object);

eng::Image& Picture(eng::GameObject& object, eng::Color color, std::string sprite = "");

// A picture that only shows: touches pass through it to what lies under.
eng::Image& Overlay(eng::GameObject& object, eng::Color color, std::string sprite = "");

eng::Text& Label(eng::GameObject& parent, std::string name, eng::Vector2 anchor, eng::Vector2 position,
                 eng::Vector2 size, float fontSize, std::string text = "");

// Makes `root` a full-screen layer over a dimmed backdrop, hidden until its group is faded in.
eng::CanvasGroup& HiddenBackdrop(eng::GameObject& root, eng::Color dim);

// A coloured widget with a Button.
eng::GameObject& ButtonWidget(eng::GameObject& parent, std::string name, eng::Vector2 anchor,
                              eng::Vector2 position, eng::Vector2 size, eng::Color color);

}  // namespace UiWidgets
