#include "engine/render/HealthBar.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace eng {

void HealthBar::Set(float newValue, float min, float max, bool show) {
    value = newValue;
    minValue = min;
    maxValue = max;
    shown = show;
}

float HealthBar::fill() const {
    if (maxValue <= minValue) return value >= maxValue ? 1.0f : 0.0f;
    return std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

Vector3 HealthBar::WorldPosition() const {
    return transform().position() + offset;
}

}  // namespace eng
