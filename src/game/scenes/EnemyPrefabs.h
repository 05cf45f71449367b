#pragma once

// The enemy templates of the mining worlds ("Tarsk <Material>"), each built from its definition's
// tuned values in "EnemyTarsk/".
struct EnemyPrefabs {
    static void Register();
};
