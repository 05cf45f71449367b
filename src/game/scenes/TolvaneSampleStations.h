#pragma once

namespace eng {
class GameObject;
class Scene;
}  // namespace eng

// The machines, zones, shops, pay zone, level entrance and worker route of the framework's
// sample level, around the player's start at the origin.
namespace TolvaneSampleStations {

void Build(eng::Scene& scene, eng::GameObject& canvas);

}  // namespace TolvaneSampleStations
