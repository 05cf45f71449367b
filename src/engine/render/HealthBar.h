#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Color.h"

namespace eng {

// A bar over its object in the world showing value between minValue and maxValue, while shown.
class HealthBar : public Component {
public:
    float value = 1;
    float minValue = 0;
    float maxValue = 1;
    bool shown = true;
    Vector3 offset{0, 2.2f, 0};  // from the object's position, in world units
    float width = 1.2f;          // world units
    float height = 8;            // pixels at the 720-pixel reference height
    Color fillColor{0.86f, 0.2f, 0.18f, 1};
    Color backColor{0.1f, 0.1f, 0.12f, 0.85f};

    void Set(float newValue, float min, float max, bool show);
    // The filled part, 0 to 1.
    float fill() const;
    Vector3 WorldPosition() const;
};

}  // namespace eng
