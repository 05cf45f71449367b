#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/CameraView.h"
#include "engine/render/Color.h"

namespace eng {

// The eye the world is drawn from: its transform's pose and a lens. Screen points are pixels of
// the whole screen (Screen::width by Screen::height) from the bottom-left corner, with z the
// distance in front of the camera in world units.
class Camera : public Component {
public:
    static constexpr Color kDefaultBackground{0.53f, 0.72f, 0.86f, 1};

    float fieldOfView = 60;  // vertical, in degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    bool orthographic = false;
    float orthographicSize = 5;  // half the view's height in world units
    Color backgroundColor = kDefaultBackground;

    // The scene's camera: the first active one tagged "MainCamera", else the first active one.
    static Camera* main();

    CameraView view() const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
};

}  // namespace eng
