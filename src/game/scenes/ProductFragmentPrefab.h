#pragma once

// A fragment of a touched product ("Product Fragment"), crediting one product to the player.
struct ProductFragmentPrefab {
    static void Register();
};
