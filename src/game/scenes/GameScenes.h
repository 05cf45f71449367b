#pragma once

// Registers every scene of the build with its build index ("_First" is 0) and the prefabs.
struct GameScenes {
    static void RegisterAll();
};
