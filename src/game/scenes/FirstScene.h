#pragma once

namespace eng {
class Scene;
}

// "_First": the boot scene with the record holder, the loading kit with its splash and fade,
// and the boot component.
struct FirstScene {
    static void Build(eng::Scene& scene);
};
