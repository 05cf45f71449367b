#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Color.h"

namespace eng {

// Draws a simple shape by mesh name ("box", "sphere", "capsule", "cylinder", "plane", "disc")
// in its material colour.
class MeshRenderer : public Component {
public:
    std::string mesh = "box";
    Color color = Color::White();
    bool visible = true;
};

}  // namespace eng
