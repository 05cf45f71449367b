#pragma once
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/Resources.h"

// The game's assets copied into a test's folder, and the asset root pointed at the copy for as long
// as this lives, so that a test can remove or damage one asset without touching the real ones.
class AssetCopy {
public:
    explicit AssetCopy(const std::string& folder)
        : previous(eng::Resources::Root()), root(folder + "/Resources") {
        std::filesystem::copy(previous, root, std::filesystem::copy_options::recursive);
        eng::Resources::SetRoot(root);
    }
    ~AssetCopy() { eng::Resources::SetRoot(previous); }
    AssetCopy(const AssetCopy&) = delete;
    AssetCopy& operator=(const AssetCopy&) = delete;

    // The file of the asset at `path` ("Manager/PlayerData").
    std::string File(const std::string& path) const { return root + "/" + path + ".json"; }
    void Write(const std::string& path, const std::string& text) const {
        std::ofstream(File(path), std::ios::binary | std::ios::trunc) << text;
    }
    void Remove(const std::string& path) const { std::filesystem::remove(File(path)); }

private:
    std::string previous;
    std::string root;
};
