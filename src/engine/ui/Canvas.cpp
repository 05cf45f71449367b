#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace eng {

float Canvas::widgetScale() const {
    if (renderMode == RenderMode::ScreenSpaceOverlay) return scaleFactor();
    return scaleFactor() * transform().lossyScale().x;
}

Rect Canvas::screenRect() const {
    const Vector2 screen(static_cast<float>(Screen::width), static_cast<float>(Screen::height));
    if (renderMode == RenderMode::ScreenSpaceOverlay) return {Vector2(0), screen};
    const Camera* camera = Camera::main();
    const Vector3 projected = camera ? camera->WorldToScreenPoint(transform().position()) : Vector3(0, 0, -1);
    if (projected.z <= 0) return {Vector2(-10 * screen.x, -10 * screen.y), Vector2(0)};
    const Vector2 size = worldSize * widgetScale();
    return {Vector2(projected.x, projected.y) - size * 0.5f, size};
}

}  // namespace eng
