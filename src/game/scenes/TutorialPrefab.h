#pragma once

namespace eng {
class GameObject;
class Scene;
}  // namespace eng

// "Tutorial": the first-world tutorial's panels (the welcome, one per stage that shows one, the
// two pages of stage 11), its two reveal panels and the stage-11 arrow, with their
// TutorialFerrowind. "ShopMenuButton": the HUD's talent-shop button with its "Icon",
// "LevelBadge" and "Lock". "DeveloperStrip": the hub's add-experience, add-coin and
// skip-tutorial buttons.
struct TutorialPrefab {
    static void Register();
    // Everything under `canvas`, wired to the HUD's menu buttons, the request board and the hub;
    // placed after the other panels, so that its hands point over them; the hub is the scene's.
    static eng::GameObject* Place(eng::Scene& scene, eng::GameObject& canvas);
};
