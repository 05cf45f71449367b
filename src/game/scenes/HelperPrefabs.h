#pragma once

// The templates of the mining worlds' helpers: the camp crew's "Worker", the huts' "Hired Worker
// <material>" with their "Worker Pick Hitbox", the "Worker Hut" with its "Hire Dialog",
// "Unlock Panel" and "Hut Pay Button", and the escorting "Soldier".
struct HelperPrefabs {
    static void Register();
};
