#pragma once
#include "engine/core/Math.h"

namespace eng {

// One pointer event as widgets receive it; positions are screen pixels.
struct PointerEventData {
    Vector2 position{0.0f};
    Vector2 delta{0.0f};          // since this pointer's previous event
    Vector2 pressPosition{0.0f};  // where the pointer went down
    int pointerId = 0;
};

}  // namespace eng
