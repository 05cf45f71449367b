#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/assets/Json.h"
#include "engine/assets/ResourceRequest.h"
#include "engine/core/Log.h"

namespace eng {

// Assets by path under assets/Resources: "Manager/PlayerData" is Manager/PlayerData.json.
// Each asset is parsed once and shared: a change made at run time stays until the program ends.
// A missing or broken asset is reported once and stays null until the cache is cleared.
// Paths are relative and stay inside the folder; anything else is refused with a log line.
// After parsing, a `name` member (if T has one) gets the file name, then `OnLoaded()` (if any) runs.
// A file nested deeper than 64 levels or with a number beyond the range of an int is refused: no
// asset needs either, and the readers copy nested values recursively and convert numbers unchecked.
class Resources {
public:
    static void SetRoot(std::string resourcesDir);
    static const std::string& Root();
    static bool IsSafePath(std::string_view path);
    // Forgets every loaded asset, as a fresh start of the program would.
    static void Clear();

    template <class T>
    static std::shared_ptr<T> Load(std::string_view path);
    // Every asset of a folder, in file-name order.
    template <class T>
    static std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder);
    // Loads on the next frame; without a running application the request is done at once.
    template <class T>
    static std::shared_ptr<ResourceRequest<T>> LoadAsync(std::string_view path);

    // Builds an asset from the text of its file as Load does, without reading or caching a file;
    // null, with a log line, when the text is not a valid T. `path` names the asset as in Load.
    template <class T>
    static std::shared_ptr<T> Parse(std::string_view text, std::string_view path);

    static std::optional<Json> ReadJson(std::string_view path);
    static std::optional<Json> ParseJson(std::string_view text, std::string_view path);
    static std::vector<std::string> List(std::string_view folder);

private:
    template <class T>
    static std::shared_ptr<T> FromJson(const Json& json, std::string_view path);
    // The asset loaded before as T (null when it failed to load), or nothing when not tried yet.
    static std::optional<std::shared_ptr<void>> Cached(std::string_view path, std::type_index type);
    static void Store(const std::string& path, std::type_index type, std::shared_ptr<void> asset);
    static void OnNextFrame(std::function<void()> work);
};

template <class T>
std::shared_ptr<T> Resources::Load(std::string_view path) {
    if (auto cached = Cached(path, typeid(T))) return std::static_pointer_cast<T>(*cached);
    auto json = ReadJson(path);
    auto asset = json ? FromJson<T>(*json, path) : nullptr;
    Store(std::string(path), typeid(T), asset);
    return asset;
}

template <class T>
std::shared_ptr<T> Resources::Parse(std::string_view text, std::string_view path) {
    auto json = ParseJson(text, path);
    return json ? FromJson<T>(*json, path) : nullptr;
}

template <class T>
std::shared_ptr<T> Resources::FromJson(const Json& json, std::string_view path) {
    std::string key(path);
    auto asset = std::make_shared<T>();
    try {
        from_json(json, *asset);
    } catch (const std::exception& e) {
        Log::Error("asset '" + key + "' is not valid: " + e.what());
        return nullptr;
    }
    if constexpr (requires { asset->name; }) {
        if (asset->name.empty()) asset->name = key.substr(key.find_last_of('/') + 1);
    }
    if constexpr (requires { asset->OnLoaded(); }) asset->OnLoaded();
    return asset;
}

template <class T>
std::vector<std::shared_ptr<T>> Resources::LoadAll(std::string_view folder) {
    std::vector<std::shared_ptr<T>> assets;
    for (const std::string& name : List(folder))
        if (auto asset = Load<T>(std::string(folder) + "/" + name)) assets.push_back(std::move(asset));
    return assets;
}

template <class T>
std::shared_ptr<ResourceRequest<T>> Resources::LoadAsync(std::string_view path) {
    auto request = std::make_shared<ResourceRequest<T>>();
    OnNextFrame([request, key = std::string(path)] {
        request->asset = Load<T>(key);
        request->isDone = true;
    });
    return request;
}

}  // namespace eng
