#pragma once
#include "engine/core/Component.h"
#include "engine/render/Color.h"

namespace eng {

// A directional light, the sun: it shines along its transform's forward axis.
class Light : public Component {
public:
    Color color = Color::White();
    float intensity = 1;
};

}  // namespace eng
