#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Color.h"

namespace eng {

// A text over its object in the world, always facing the screen, at a fixed size in pixels.
class WorldLabel : public Component {
public:
    std::string text;
    Color color = Color::White();
    float fontSize = 22;  // pixels at the 720-pixel reference height
    Vector3 offset{0};    // from the object's position, in world units

    Vector3 WorldPosition() const;
};

}  // namespace eng
