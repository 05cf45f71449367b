#pragma once

namespace eng {
class GameObject;
}

// "ShopPanel": the talent shop's window (a title, a close button and the cards' content), hidden
// until opened, with its ShopManager. "TalentCard": one talent's card ("Icon", "txtName",
// "txtDesc", "Lock", "ButtonMax", and "Button" with "txtPrice", "Image" and "txt"). "ShopMenuButton":
// the HUD button that opens the shop, with "Icon", "LevelBadge" and "Lock".
struct ShopPanelPrefab {
    static void Register();
    // The shop under `canvas`; with a `hud`, its button under it too, wired to open the shop.
    static eng::GameObject* Place(eng::GameObject& canvas, eng::GameObject* hud);
};
