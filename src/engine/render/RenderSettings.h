#pragma once
#include "engine/render/Color.h"

namespace eng {

// Lighting shared by the whole world. Scene builders set it; it stays until changed.
struct RenderSettings {
    // Light that reaches every surface, whatever its facing.
    static inline Color ambientLight = Color::White();
};

}  // namespace eng
