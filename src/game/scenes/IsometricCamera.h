#pragma once

namespace eng {
class Scene;
}

// The camera rig every walkable scene shares: an isometric view of the origin that follows the
// player once there is one.
namespace IsometricCamera {

void Build(eng::Scene& scene);

}  // namespace IsometricCamera
