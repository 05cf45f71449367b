#include "engine/render/WorldLabel.h"

#include "engine/core/Transform.h"

namespace eng {

Vector3 WorldLabel::WorldPosition() const {
    return transform().position() + offset;
}

}  // namespace eng
