#pragma once

// The "Hitbox" prefab: the trigger box in front of the player that each melee swing and the
// dash spawn for a moment.
struct HitboxPrefab {
    static void Register();
};
