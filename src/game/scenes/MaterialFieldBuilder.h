#pragma once

namespace eng {
class GameObject;
class Scene;
}  // namespace eng

// Places the "MaterialController" of a mining world, with a root per material kind and the
// respawn lists, tuned from "Field/Gameplay <world>".
struct MaterialFieldBuilder {
    static void Build(eng::Scene& scene, int world, eng::GameObject& ground);
};
