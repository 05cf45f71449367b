#pragma once

// The templates of the framework's pools: its items, floating numbers and flying counter icons.
struct TolvanePrefabs {
    static void Register();
};
