#pragma once
#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Screen.h"

namespace eng {

// Root of a user-interface tree; the window draws its descendants' widgets in order. Widgets are
// authored in reference pixels; the canvas scales them so the reference fits inside the screen.
// A world-space canvas is drawn where its object projects on the main camera, `worldSize`
// reference pixels large at unit scale, and shrinks and grows with its object's scale.
class Canvas : public Component {
public:
    enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

    int sortingOrder = 0;
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Vector2 worldSize{200, 100};
    Vector2 referenceResolution{1280, 720};

    // Screen pixels per reference pixel.
    float scaleFactor() const {
        return std::min(static_cast<float>(Screen::width) / referenceResolution.x,
                        static_cast<float>(Screen::height) / referenceResolution.y);
    }
    // Screen pixels per reference pixel of the widgets under it: a world canvas adds its scale.
    float widgetScale() const;
    // Where its widgets are laid out: the whole screen, or the projected rectangle in the world
    // (empty and off screen while its object is behind the camera or there is none).
    Rect screenRect() const;
};

}  // namespace eng
