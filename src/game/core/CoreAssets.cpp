#include "game/core/CoreAssets.h"

#include "engine/assets/GameObjectList.h"
#include "engine/assets/Resources.h"
#include "engine/io/Files.h"
#include "game/TolvaneEngine/Scripts/Actors/InputChannel.h"
#include "game/config/PlayerSO.h"

namespace {

template <class T>
bool Loads(const std::string& path) {
    return eng::Resources::Load<T>(path) != nullptr;
}

struct CoreAsset {
    const char* path;
    bool (*loads)(const std::string& path);
};

constexpr CoreAsset kCoreAssets[] = {
    {"Manager/PlayerData", Loads<PlayerSO>},
    {"Manager/Input Channel", Loads<TolvaneEngine::InputChannel>},
    {"Manager/Enemies", Loads<eng::GameObjectList>},
};

}  // namespace

std::optional<std::string> CoreAssets::Check() {
    for (const CoreAsset& asset : kCoreAssets) {
        const std::string file = eng::Resources::Root() + "/" + asset.path + ".json";
        std::string why;
        if (!eng::Files::Exists(file))
            why = "is missing";
        else if (std::string error; !eng::Files::Read(file, &error))
            why = "cannot be read (" + error + ")";
        else if (!asset.loads(asset.path))
            why = "is not a valid asset";
        if (!why.empty())
            return "the game cannot run without the asset \"" + std::string(asset.path) + "\": " + file +
                   " " + why;
    }
    return std::nullopt;
}
