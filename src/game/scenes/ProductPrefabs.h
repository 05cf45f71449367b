#pragma once

// The forged products lying in the world ("Product <name>"), one template per product.
struct ProductPrefabs {
    static void Register();
};
