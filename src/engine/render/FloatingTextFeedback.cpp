#include "engine/render/FloatingTextFeedback.h"

#include "engine/core/Transform.h"

namespace eng {

FloatingText& FloatingTextFeedback::PlayFeedbacks(std::string value) {
    FloatingText& floating = FloatingText::Show(std::move(value), transform().position());
    floating.color = displayColor;
    floating.fontSize = fontSize;
    floating.lifetime = lifetime;
    floating.riseSpeed = riseSpeed;
    return floating;
}

}  // namespace eng
