#pragma once

namespace eng {
class GameObject;
class Scene;
}  // namespace eng

// The mining worlds' day and night: "Cloud" (a few flat puffs), "FireFly" (a glowing speck) and
// "Lamp" (a post whose light shows by night). Place puts the cycle, its clouds over the player,
// its fireflies, the camp's lamps and the camp's night glow into a world, as "World/Ambience" says.
struct AmbiencePrefabs {
    static void Register();
    static void Place(eng::Scene& scene, eng::GameObject* player);
};
