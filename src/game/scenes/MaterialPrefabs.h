#pragma once

// The material node templates ("Node <Material> <world>"), the pieces a hit knocks off
// ("Splash Material", "Drop Splash Material") and the "+N" number of a hit.
struct MaterialPrefabs {
    static void Register();
};
