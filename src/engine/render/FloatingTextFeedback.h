#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/render/FloatingText.h"

namespace eng {

// A feedback placed where a character's numbers should appear: each play shows a floating text
// with the given value there, in the display colour of the moment.
class FloatingTextFeedback : public Component {
public:
    Color displayColor = Color::White();
    float fontSize = 26;  // pixels at the 720-pixel reference height
    float lifetime = 1;   // seconds of scaled time
    float riseSpeed = 1;  // world units per second

    FloatingText& PlayFeedbacks(std::string value);
};

}  // namespace eng
