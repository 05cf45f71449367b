#pragma once

namespace eng {
class GameObject;
class Scene;
}  // namespace eng

// A mining world's hub with what it holds: the floating-number spawners, and under the canvas the
// level-up panel (which hides the canvas's "RequestBoard", placed before it, at the level cap) and
// the game-over screen, whose respawn button closes it through the hub.
struct GameplayHubBuilder {
    static void Build(eng::Scene& scene, eng::GameObject& canvas);
};
