#pragma once

namespace eng {
class Scene;
}

// "Gameplay 1" to "Gameplay 3": the mining worlds.
struct MiningWorldScene {
    static void Build(eng::Scene& scene, int world);
};
