#pragma once
#include "engine/core/Math.h"

namespace eng {

// An axis-aligned rectangle: its lower-left corner and its size.
struct Rect {
    Vector2 position{0};
    Vector2 size{0};

    Vector2 min() const { return position; }
    Vector2 max() const { return position + size; }
    Vector2 center() const { return position + size * 0.5f; }
    // Lower and left edges inside, upper and right edges outside, so touching widgets never share a point.
    bool Contains(Vector2 point) const {
        return point.x >= position.x && point.y >= position.y && point.x < position.x + size.x &&
               point.y < position.y + size.y;
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace eng
