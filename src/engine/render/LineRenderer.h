#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Color.h"

namespace eng {

// A line of constant width through its positions, in world space or in its object's space.
class LineRenderer : public Component {
public:
    std::vector<Vector3> positions;
    float width = 0.1f;  // world units
    Color color = Color::White();
    bool useWorldSpace = true;
    bool loop = false;  // joins the last position back to the first

    int positionCount() const { return static_cast<int>(positions.size()); }
    void SetPositionCount(int count) { positions.resize(count > 0 ? static_cast<size_t>(count) : 0); }
    // Indices outside the line are ignored.
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const { return positions.at(static_cast<size_t>(index)); }
    std::vector<Vector3> WorldPositions() const;
};

}  // namespace eng
