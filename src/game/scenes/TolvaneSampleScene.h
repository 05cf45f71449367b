#pragma once

namespace eng {
class Scene;
}

// The framework's level 1: the player with its inventory and spender, and the counters' labels.
struct TolvaneSampleScene {
    static void Build(eng::Scene& scene);
};
