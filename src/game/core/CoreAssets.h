#pragma once
#include <optional>
#include <string>

// The assets the game cannot run without. They come with the game, not with the player's data, so
// one that is missing or broken is a broken install: the game stops at start and says which.
// Every other asset is optional: its reader logs what is wrong and goes on without it.
struct CoreAssets {
    // One line naming the first core asset that does not load and why; nothing when all load.
    static std::optional<std::string> Check();
};
