#pragma once

// The models shown in hand ("Sword", "Axe", "Pickaxe 1".."Pickaxe 5") and the combo effects
// ("Slash 1".."Slash 3", "Rock Spark", "Wood Chips"), drawn as simple shapes and particles.
struct WeaponModelPrefabs {
    static void Register();
};
