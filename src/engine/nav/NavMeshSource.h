#pragma once
#include "engine/core/Component.h"
#include "engine/physics/Bounds.h"

namespace eng {

// Marks its object for the nav mesh bake: the top of walkable ground, or an obstacle carved out
// of it. Its box is the object's collider's, or else the unit box of its transform.
class NavMeshSource : public Component {
public:
    enum class Kind { Walkable, Obstacle };

    Kind kind = Kind::Walkable;

    Bounds Box() const;
};

}  // namespace eng
