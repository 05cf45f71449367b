#pragma once
#include <optional>
#include <string_view>

namespace eng {

// The simple shapes the window draws; a MeshRenderer names one. Each fits a unit cube around its
// origin, like the usual primitives: the capsule and cylinder stand 2 units tall, and the plane
// and disc lie flat, facing up.
enum class MeshShape { Box, Sphere, Capsule, Cylinder, Plane, Disc };

// "box", "sphere", "capsule", "cylinder", "plane", "disc"; nothing for other names.
std::optional<MeshShape> MeshShapeNamed(std::string_view name);

}  // namespace eng
