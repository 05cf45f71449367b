#pragma once

// What enemy attacks leave in the world: the lunge and dash hitboxes, the shot, the meteor's hint,
// blast and cube, the spin's ring and the puff where an enemy appears.
struct EnemyAttackPrefabs {
    static void Register();
};
