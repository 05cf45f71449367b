#pragma once

// The player of the mining worlds: a capsule body with the mover, health, targeting, combo and
// weapon systems and the humanoid animator. Registered as the prefab "Player".
struct PlayerPrefab {
    static void Register();
};
