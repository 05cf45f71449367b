#include "engine/anim/LookAtConstraint.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace eng {

void LookAtConstraint::LateUpdate() {
    if (!constraintActive || weight <= 0) return;
    Vector3 sum(0);
    float total = 0;
    for (const Source& source : sources_) {
        if (!source.sourceTransform || source.weight <= 0) continue;
        sum += source.sourceTransform->transform().position() * source.weight;
        total += source.weight;
    }
    if (total <= 0) return;
    const Vector3 target = sum / total;
    if (glm::length(target - transform().position()) < 1e-5f) return;
    const Quaternion from = transform().rotation();
    transform().LookAt(target);
    if (weight < 1) transform().SetRotation(glm::slerp(from, transform().rotation(), weight));
}

}  // namespace eng
