#pragma once

namespace eng {
class GameObject;
class Scene;
}  // namespace eng

// What a mining world needs for its enemies and goblins: ground reaching far enough for the
// goblins' ring, a nav mesh baked from it with the camp building and the forge carved out, the
// home enemy spawner, the goblin spawner and the workers' product list.
struct EnemyWorld {
    static constexpr float kGroundSize = 66;  // across: the nav mesh reaches past 32 units out
    static constexpr float kFieldSize = 40;   // across: the material nodes spread over this much

    // Widens the ground; returns the area the material field spreads over.
    static eng::GameObject& WidenGround(eng::Scene& scene, eng::GameObject& ground);
    // Bakes the nav mesh and places the spawners, once the world's objects stand.
    static void Build(eng::Scene& scene, eng::GameObject& ground, eng::GameObject* camp,
                      eng::GameObject* forge);
};
