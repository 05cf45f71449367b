#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/nav/NavMeshBuildSettings.h"
#include "engine/physics/Bounds.h"

namespace eng {

class NavMeshData;

// Turns boxes into a nav mesh with Recast: the tops of the walkable boxes are the ground, the
// obstacle boxes are carved out of it, and the rest is kept an agent's radius away from both
// obstacles and drops.
class NavMeshBaker {
public:
    // Null, with the reason in `error`, when nothing walkable is left.
    static std::unique_ptr<NavMeshData> Bake(const NavMeshBuildSettings& settings,
                                             const std::vector<Bounds>& walkable,
                                             const std::vector<Bounds>& obstacles, std::string& error);
};

}  // namespace eng
