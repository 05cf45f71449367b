#pragma once

// The objects of a dream level: the exit gate, the two reward pickups, the summoning effect, the
// girl and the pause panel's skill row.
struct DreamPrefabs {
    static void Register();
};
