#pragma once

// The "DroppedBag" prefab: the sack the player drops on death, a trigger the player walks into
// to take its content back (the content itself is added when it is thrown).
struct DroppedBagPrefab {
    static void Register();
};
