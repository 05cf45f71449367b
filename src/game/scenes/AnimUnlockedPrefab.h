#pragma once

namespace eng {
class GameObject;
}

// "AnimUnlocked": the home's unlock overlay over a dimmed backdrop, hidden until a reveal opens
// it: "ButtonClose" (the whole screen), "Ribbon" (its first child the label), the dark items
// "Relic", "Weapon", "Map" and "Difficulty" (each with "Lock", "Star", "Star1", "Star2"),
// "txtUnlocked", "tap" and "BurstAnim".
struct AnimUnlockedPrefab {
    static void Register();
    // On the home canvas; the weapon and the relic fly to the home's weapon and relic areas.
    static eng::GameObject* Place(eng::GameObject& canvas);
};
