#pragma once

namespace eng {
class GameObject;
}

// "WeaponMenu": the pickaxe upgrade menu (the offered pickaxe's picture, name and price, the buy
// button, the reason it cannot be bought and a close button) and its upgrade animation panel
// (name, picture, two particle effects and a close button), both hidden until opened, with
// their WeaponManager. "PickaxeMenuButton": the HUD button that opens the menu, with the
// equipped pickaxe's "Icon", "LevelBadge", "Lock" and the affordable-offer "Bubble".
struct WeaponMenuPrefab {
    static void Register();
    // The menu under `canvas` and its button under `hud`, wired together.
    static eng::GameObject* Place(eng::GameObject& canvas, eng::GameObject& hud);
};
