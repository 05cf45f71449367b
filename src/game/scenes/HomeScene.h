#pragma once

namespace eng {
class Scene;
}

// "MainWithUI": the real home and the dream home.
struct HomeScene {
    static void Build(eng::Scene& scene);
};
