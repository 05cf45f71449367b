#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Color.h"

namespace eng {

// A coloured (optionally sprite-named) rectangle; fillAmount cuts it for bars and reveals.
class Image : public Component {
public:
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    Color color;
    std::string sprite;
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::Horizontal;
    bool raycastTarget = true;
};

}  // namespace eng
