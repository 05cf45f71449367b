#pragma once

namespace eng {
class GameObject;
}

// "QuestButton": the mining HUD's quest button ("BGIcon"/"Icon", "txtTitle", "Slider" with its
// "txtProgress") with its ProgressionManager and the pulse it plays while the quest can be claimed.
struct QuestButtonPrefab {
    static void Register();
    static eng::GameObject* Place(eng::GameObject& hud);
};
