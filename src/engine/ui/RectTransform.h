#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace eng {

class GameObject;

// Places a widget inside its parent's rectangle. Screen coordinates are pixels with the origin at
// the bottom-left corner, x to the right and y up. anchorMin and anchorMax pick the part of the
// parent's rectangle the widget is attached to (0 to 1 on each axis); pivot is the widget's own
// reference point (0 to 1); anchoredPosition moves the pivot from the anchors' pivot point, and
// sizeDelta is the widget's size beyond the anchors' span, both in the canvas's reference pixels.
// The layout does not use the Transform's position, rotation or scale.
class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f};
    Vector2 anchorMax{0.5f};
    Vector2 pivot{0.5f};
    Vector2 anchoredPosition{0.0f};
    Vector2 sizeDelta{100.0f};

    Rect GetScreenRect() const;
    bool ContainsScreenPoint(Vector2 screenPoint) const { return GetScreenRect().Contains(screenPoint); }
    // The pivot in screen pixels; setting it moves the widget without changing its anchors.
    Vector2 screenPosition() const;
    void SetScreenPosition(Vector2 screenPoint);

    // What an object covers on screen: a canvas the whole screen, a widget its RectTransform's
    // rectangle, and any other object its parent's (the whole screen at the root).
    static Rect ScreenRectOf(const GameObject& object);
    // Screen pixels per reference pixel of the canvas at or above the object; 1 outside a canvas.
    static float ScaleFactorOf(const GameObject& object);

private:
    struct Layout {
        Rect rect;
        Vector2 pivotPoint;
    };
    Layout Resolve() const;
};

}  // namespace eng
