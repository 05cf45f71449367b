#pragma once

namespace eng {
class GameObject;
}

// "AchievementPanel": the home's achievements window (the header count, a close button and the
// rows' content), hidden until opened, with its AchivementManager and attention marker.
// "AchievementRow": one achievement ("txtDesc", "Icon", "txtTitle", "reward" with "value",
// "BtnClaim", "CheckList").
struct AchivementPanelPrefab {
    static void Register();
    static eng::GameObject* Place(eng::GameObject& canvas);
};
