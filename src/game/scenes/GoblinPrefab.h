#pragma once

// The goblin that comes for forged products ("Goblin").
struct GoblinPrefab {
    static void Register();
};
