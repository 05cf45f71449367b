#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace eng {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

inline constexpr Vector3 kVectorUp{0, 1, 0};
inline constexpr Vector3 kVectorForward{0, 0, 1};
inline constexpr Vector3 kVectorRight{1, 0, 0};

inline Quaternion IdentityRotation() {
    return Quaternion(1, 0, 0, 0);
}

float Distance(Vector3 a, Vector3 b);
float Distance(Vector2 a, Vector2 b);
Vector3 Lerp(Vector3 a, Vector3 b, float t);  // t clamped to [0, 1]
Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t);
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);
Vector3 Normalized(Vector3 v);  // zero stays zero
// Rotation that looks along forward with the given up; identity for a zero forward.
Quaternion LookRotation(Vector3 forward, Vector3 up = kVectorUp);
// Degrees about z, then x, then y, as game scenes author them.
Quaternion Euler(Vector3 degrees);
Quaternion Euler(float x, float y, float z);
Vector3 EulerAngles(Quaternion q);      // degrees, each in [0, 360)
float Angle(Vector3 from, Vector3 to);  // degrees
float Angle(Quaternion a, Quaternion b);
Quaternion Slerp(Quaternion a, Quaternion b, float t);
Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);

}  // namespace eng
