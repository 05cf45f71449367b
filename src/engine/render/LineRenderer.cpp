#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace eng {

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index >= 0 && index < positionCount()) positions[static_cast<size_t>(index)] = position;
}

std::vector<Vector3> LineRenderer::WorldPositions() const {
    if (useWorldSpace) return positions;
    std::vector<Vector3> world(positions.size());
    std::ranges::transform(positions, world.begin(),
                           [this](Vector3 p) { return transform().TransformPoint(p); });
    return world;
}

}  // namespace eng
