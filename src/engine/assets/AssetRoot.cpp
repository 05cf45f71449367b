#include "engine/assets/AssetRoot.h"

#include <cstdlib>
#include <filesystem>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

std::string& Current() {
    static std::string folder = [] {
        const char* chosen = std::getenv("FORGECAMP_ASSETS");
        std::string error;
        if (auto found = AssetRoot::Find(chosen ? chosen : "", AssetRoot::ExecutableDir(), error))
            return *found;
        Log::Error(error);
        return std::string("assets");
    }();
    return folder;
}

}  // namespace

const std::string& AssetRoot::Path() {
    return Current();
}

void AssetRoot::Set(std::string folder) {
    Current() = std::move(folder);
    Resources::SetRoot(Current() + "/Resources");
}

std::optional<std::string> AssetRoot::Find(const std::string& chosen, const std::string& executableDir,
                                           std::string& error) {
    if (!chosen.empty()) {
        if (HoldsAssets(chosen)) return chosen;
        error = "no game assets in " + chosen + " (it has no Resources folder)";
        return std::nullopt;
    }
    const std::string beside[] = {
        (fs::path(executableDir) / "assets").lexically_normal().string(),
        (fs::path(executableDir) / FORGECAMP_INSTALLED_ASSETS).lexically_normal().string(),
    };
    for (const std::string& folder : beside)
        if (HoldsAssets(folder)) return folder;
    error = "cannot find the game's assets in " + beside[0] + " or " + beside[1] +
            "; name their folder with --assets DIR or FORGECAMP_ASSETS";
    return std::nullopt;
}

bool AssetRoot::HoldsAssets(const std::string& folder) {
    std::error_code error;
    return fs::is_directory(fs::path(folder) / "Resources", error);
}

std::string AssetRoot::ExecutableDir() {
    std::error_code error;
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    return error ? std::string(".") : executable.parent_path().string();
}

}  // namespace eng
