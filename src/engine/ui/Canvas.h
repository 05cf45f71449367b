#pragma once
#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Screen.h"

namespace eng {

// Root of a user-interface tree; the window draws its descendants' widgets in order. Widgets are
// authored in reference pixels; the canvas scales them so the reference fits inside the screen.
class Canvas : public Component {
public:
    int sortingOrder = 0;
    Vector2 referenceResolution{1280, 720};

    // Screen pixels per reference pixel.
    float scaleFactor() const {
        return std::min(static_cast<float>(Screen::width) / referenceResolution.x,
                        static_cast<float>(Screen::height) / referenceResolution.y);
    }
};

}  // namespace eng
