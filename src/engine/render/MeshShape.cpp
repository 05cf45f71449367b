#include "engine/render/MeshShape.h"

#include <algorithm>
#include <array>
#include <utility>

namespace eng {

std::optional<MeshShape> MeshShapeNamed(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, MeshShape>, 6> kNames{{
        {"box", MeshShape::Box},
        {"sphere", MeshShape::Sphere},
        {"capsule", MeshShape::Capsule},
        {"cylinder", MeshShape::Cylinder},
        {"plane", MeshShape::Plane},
        {"disc", MeshShape::Disc},
    }};
    auto found = std::ranges::find(kNames, name, &std::pair<std::string_view, MeshShape>::first);
    if (found == kNames.end()) return std::nullopt;
    return found->second;
}

}  // namespace eng
