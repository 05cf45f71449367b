#pragma once

namespace eng {
class GameObject;
class Scene;
}  // namespace eng

// The dream side of the home: the dream home with its start sign, the switch camera, the home
// switch on the wake area and on two buttons, the dream HUD and a button back to the mining world.
struct DreamHomeBuilder {
    static void Build(eng::Scene& scene, eng::GameObject& canvas);
    // A button on the mining HUD that opens the home.
    static void PlaceHomeButton(eng::GameObject& hud);
};
