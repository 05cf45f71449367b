#pragma once
#include "engine/nav/NavMeshHit.h"

namespace eng {

// Queries on the nav mesh of the loaded scene.
class NavMesh {
public:
    static constexpr int kAllAreas = -1;

    // The nearest point of the mesh within `maxDistance` of `sourcePosition`; false, with
    // `hit.hit` false, when there is none or no mesh is baked. There is one area: every mask
    // but 0 finds it.
    static bool SamplePosition(Vector3 sourcePosition, NavMeshHit& hit, float maxDistance,
                               int areaMask = kAllAreas);
};

}  // namespace eng
