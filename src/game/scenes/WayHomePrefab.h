#pragma once

namespace eng {
class GameObject;
class Scene;
}  // namespace eng

// The way back to the camp: "TarskArrow" (an arrow that rides with the player and points home
// while the player is away). Place puts the camp's RealHome at the origin and the arrow on the player.
struct WayHomePrefab {
    static void Register();
    static void Place(eng::Scene& scene, eng::GameObject* player);
};
