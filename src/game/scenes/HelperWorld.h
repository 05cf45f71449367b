#pragma once

namespace eng {
class GameObject;
class Scene;
}  // namespace eng

// A mining world's helpers: the camp crew's timing on the worker manager, the world's worker
// huts with their dialogs, and the soldier manager.
struct HelperWorld {
    // After the enemy world is built: its worker manager is tuned here.
    static void Place(eng::Scene& scene, int world, eng::GameObject& canvas);
};
