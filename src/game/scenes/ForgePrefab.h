#pragma once

// The base camp's forge ("Forge"): the furnace with its smoke, the parent of its slots and the
// wood and capacity signs.
struct ForgePrefab {
    static void Register();
};
