#pragma once
#include <optional>
#include <string>

namespace eng {

// The game's assets folder: the one that holds "Resources/". The player may name it (--assets DIR or
// FORGECAMP_ASSETS); otherwise it is beside the executable: "assets" next to it, as in a build tree,
// or the data folder of an installed game ("<prefix>/bin/forgecamp" reads
// "<prefix>/share/forgecamp/assets"). No path is compiled in, so a build runs wherever it is put.
class AssetRoot {
public:
    // The folder in use: the one set, else the one found beside the running executable.
    static const std::string& Path();
    static void Set(std::string folder);

    // The `chosen` folder when it is not empty, else the first folder beside `executableDir` that
    // holds assets. Nothing, with `error` saying where it looked, when there is none.
    static std::optional<std::string> Find(const std::string& chosen, const std::string& executableDir,
                                           std::string& error);
    static bool HoldsAssets(const std::string& folder);
    // The folder of the running executable.
    static std::string ExecutableDir();
};

}  // namespace eng
