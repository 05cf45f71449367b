#pragma once

namespace eng {
class GameObject;
}

// "ShopPanel": the talent shop's window (a title, a close button and the cards' content), hidden
// until opened, with its ShopManager. "TalentCard": one talent's card ("Icon", "txtName",
// "txtDesc", "Lock", "ButtonMax", and "Button" with "txtPrice", "Image" and "txt").
struct ShopPanelPrefab {
    static void Register();
    // The shop under `canvas`; with a `hud`, the HUD's "ShopMenuButton" opens it once the scene starts.
    static eng::GameObject* Place(eng::GameObject& canvas, eng::GameObject* hud);
};
