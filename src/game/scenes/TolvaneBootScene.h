#pragma once

namespace eng {
class Scene;
}

// The framework's boot: restores its saved variables, then loads the saved level behind a bar.
struct TolvaneBootScene {
    static void Build(eng::Scene& scene);
};
