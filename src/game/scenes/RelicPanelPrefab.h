#pragma once

namespace eng {
class GameObject;
}

// "RelicPanel": the dream home's relic window (the rows in "Window/Content", the draw button, a
// close button), its detail panel "Detail" and the draw overlay "AnimGacha", with its
// RelicManager. "RelicRow": one relic ("Icon", "Equip" marker, "txtTitle"), a button.
struct RelicPanelPrefab {
    static void Register();
    static eng::GameObject* Place(eng::GameObject& canvas);
};
