#include "game/core/Helpers.h"

#include <glm/gtc/matrix_transform.hpp>

namespace {
const eng::Matrix4& IsoMatrix() {
    static const eng::Matrix4 matrix = glm::rotate(eng::Matrix4(1), 0.7853982f, eng::kVectorUp);
    return matrix;
}
}  // namespace

eng::Vector3 Helpers::ToIso(eng::Vector3 input) {
    return eng::Vector3(IsoMatrix() * eng::Vector4(input, 0));
}
