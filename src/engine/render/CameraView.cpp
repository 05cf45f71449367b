#include "engine/render/CameraView.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace eng {

namespace {
float AspectOf(Vector2 screenSize) {
    return screenSize.y > 0 ? screenSize.x / screenSize.y : 1.0f;
}
}  // namespace

Matrix4 CameraView::ViewMatrix() const {
    // The engine's eyes look along +z; OpenGL's view space looks along -z.
    Matrix4 pose = glm::translate(Matrix4(1), position) * glm::mat4_cast(rotation);
    return glm::scale(Matrix4(1), Vector3(1, 1, -1)) * glm::inverse(pose);
}

Matrix4 CameraView::ProjectionMatrix(float aspect) const {
    if (orthographic) {
        float halfWidth = orthographicSize * aspect;
        return glm::ortho(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClipPlane,
                          farClipPlane);
    }
    return glm::perspective(glm::radians(fieldOfView), aspect, nearClipPlane, farClipPlane);
}

Vector3 CameraView::WorldToScreenPoint(Vector3 world, Vector2 screenSize) const {
    Vector4 clip = ProjectionMatrix(AspectOf(screenSize)) * ViewMatrix() * Vector4(world, 1);
    float w = std::abs(clip.w) > 1e-6f ? clip.w : 1e-6f;
    Vector2 ndc = Vector2(clip) / w;
    float depth = glm::dot(world - position, rotation * kVectorForward);
    return {(ndc + 1.0f) * 0.5f * screenSize, depth};
}

Vector3 CameraView::ScreenToWorldPoint(Vector3 screen, Vector2 screenSize) const {
    Vector2 ndc = Vector2(screen) / screenSize * 2.0f - 1.0f;
    float aspect = AspectOf(screenSize);
    Vector2 extent = orthographic
                         ? Vector2(orthographicSize * aspect, orthographicSize)
                         : Vector2(aspect, 1) * std::tan(glm::radians(fieldOfView) * 0.5f) * screen.z;
    return position + rotation * Vector3(ndc.x * extent.x, ndc.y * extent.y, screen.z);
}

}  // namespace eng
