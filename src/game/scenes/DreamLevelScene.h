#pragma once

namespace eng {
class Scene;
}

// "LevelScene": one dream level.
struct DreamLevelScene {
    static void Build(eng::Scene& scene);
};
