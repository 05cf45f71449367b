#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Color.h"

namespace eng {

// Draws a simple shape by mesh name ("box", "sphere", "capsule", "cylinder", "plane", "disc")
// in its material colour, lit by the sun and the ambient light unless emissive.
class MeshRenderer : public Component {
public:
    std::string mesh = "box";
    Color color = Color::White();
    bool visible = true;
    bool emissive = false;  // shines in its own colour whatever the light (lamps, glows)
};

}  // namespace eng
