#pragma once
#include <limits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/RaycastHit.h"

namespace eng {

class Collider;

// Queries and collision settings of the running application's physics world. Layers are a
// game object's layer(), 0 to 31; a layer mask has bit n set for layer n.
class Physics {
public:
    static constexpr int kAllLayers = -1;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // Objects on two ignored layers neither collide nor trigger each other.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    // The same for two colliders; forgotten when either leaves the world.
    static void IgnoreCollision(const Collider& a, const Collider& b, bool ignore = true);
    static bool GetIgnoreCollision(const Collider& a, const Collider& b);

    // The nearest solid collider along the ray; triggers are never hit, nor colliders the ray
    // starts inside. Rays are cut at 100 km.
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = kInfinity,
                        int layerMask = kAllLayers);
    // Every collider overlapping the sphere, triggers included, each once.
    static std::vector<Collider*> OverlapSphere(Vector3 center, float radius, int layerMask = kAllLayers);
};

}  // namespace eng
