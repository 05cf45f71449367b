#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/ui/Screen.h"

namespace eng {

namespace {
Vector2 ScreenSize() {
    return {static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
}
}  // namespace

Camera* Camera::main() {
    auto cameras = FindObjectsOfType<Camera>();
    auto tagged =
        std::ranges::find_if(cameras, [](Camera* c) { return c->gameObject().CompareTag("MainCamera"); });
    if (tagged != cameras.end()) return *tagged;
    return cameras.empty() ? nullptr : cameras.front();
}

CameraView Camera::view() const {
    return {transform().position(), transform().rotation(), fieldOfView,     nearClipPlane,
            farClipPlane,           orthographic,           orthographicSize};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return view().WorldToScreenPoint(world, ScreenSize());
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return view().ScreenToWorldPoint(screen, ScreenSize());
}

}  // namespace eng
