#pragma once

namespace eng {
class Scene;
}

// The home's seven areas as "World/Home" lays them out, each a trigger with its interaction
// zone, a "Visual" holding its look (first) and its locked look ("Lock", hidden), and its name
// over it. A zone whose panel is not built yet says so when it acts.
struct HomeAreasBuilder {
    static void Build(eng::Scene& scene);
};
