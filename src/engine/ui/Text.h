#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Color.h"

namespace eng {

// A rich-text label.
class Text : public Component {
public:
    std::string text;
    Color color = Color::White();
    float fontSize = 24;
};

}  // namespace eng
