#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"

namespace eng {

namespace {

Rect ScreenRect() {
    return {Vector2(0), Vector2(static_cast<float>(Screen::width), static_cast<float>(Screen::height))};
}

Rect ParentRectOf(const GameObject& object) {
    const Transform* parent = object.transform().parent();
    return parent ? RectTransform::ScreenRectOf(parent->gameObject()) : ScreenRect();
}

}  // namespace

RectTransform::Layout RectTransform::Resolve() const {
    Rect parent = ParentRectOf(gameObject());
    float scale = ScaleFactorOf(gameObject());
    Vector2 anchorLow = parent.min() + anchorMin * parent.size;
    Vector2 anchorSpan = (anchorMax - anchorMin) * parent.size;
    Vector2 size = anchorSpan + sizeDelta * scale;
    Vector2 pivotPoint = anchorLow + anchorSpan * pivot + anchoredPosition * scale;
    return {{pivotPoint - size * pivot, size}, pivotPoint};
}

Rect RectTransform::GetScreenRect() const {
    return Resolve().rect;
}

Vector2 RectTransform::screenPosition() const {
    return Resolve().pivotPoint;
}

void RectTransform::SetScreenPosition(Vector2 screenPoint) {
    anchoredPosition += (screenPoint - screenPosition()) / ScaleFactorOf(gameObject());
}

Rect RectTransform::ScreenRectOf(const GameObject& object) {
    if (const auto* canvas = object.GetComponent<Canvas>()) return canvas->screenRect();
    if (const auto* rect = object.GetComponent<RectTransform>()) return rect->GetScreenRect();
    return ParentRectOf(object);
}

float RectTransform::ScaleFactorOf(const GameObject& object) {
    const Canvas* canvas = object.GetComponentInParent<Canvas>();
    return canvas ? canvas->widgetScale() : 1.0f;
}

}  // namespace eng
