#pragma once
#include "engine/core/Math.h"

namespace eng {

// A camera pose and lens, and the projections between the world and a screen of a given size.
// Screen points are pixels from the bottom-left corner; their z is the distance in front of
// the eye along its forward axis, in world units.
struct CameraView {
    Vector3 position{0};
    Quaternion rotation = IdentityRotation();
    float fieldOfView = 60;  // vertical, in degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    bool orthographic = false;
    float orthographicSize = 5;  // half the view's height in world units

    // World to view space, looking down the view's -z as OpenGL does.
    Matrix4 ViewMatrix() const;
    Matrix4 ProjectionMatrix(float aspect) const;

    Vector3 WorldToScreenPoint(Vector3 world, Vector2 screenSize) const;
    Vector3 ScreenToWorldPoint(Vector3 screen, Vector2 screenSize) const;
};

}  // namespace eng
