#include "engine/assets/Resources.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <map>

#include "engine/assets/AssetRoot.h"
#include "engine/async/Awaiters.h"
#include "engine/core/Application.h"
#include "engine/io/Files.h"

namespace eng {

namespace fs = std::filesystem;

namespace {
std::string& RootDir() {
    static std::string root = AssetRoot::Path() + "/Resources";
    return root;
}
struct Entry {
    std::type_index type;
    std::shared_ptr<void> asset;
};
std::map<std::string, Entry, std::less<>>& Cache() {
    static std::map<std::string, Entry, std::less<>> cache;
    return cache;
}
Task AfterOneFrame(std::function<void()> work) {
    co_await NextFrame();
    work();
}

// What an asset file may hold; see Resources.h.
bool FitsInInt(const Json& number) {
    constexpr std::int64_t lowest = std::numeric_limits<int>::min();
    constexpr std::int64_t highest = std::numeric_limits<int>::max();
    if (number.is_number_unsigned()) return number.get<std::uint64_t>() <= std::uint64_t{highest};
    if (number.is_number_integer())
        return number.get<std::int64_t>() >= lowest && number.get<std::int64_t>() <= highest;
    const double value = number.get<double>();
    return value > static_cast<double>(lowest) - 1 && value < static_cast<double>(highest) + 1;
}
}  // namespace

void Resources::SetRoot(std::string resourcesDir) {
    RootDir() = std::move(resourcesDir);
    Clear();
}

const std::string& Resources::Root() {
    return RootDir();
}

bool Resources::IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.front() == '\\' || path.back() == '/') return false;
    if (path.find('\0') != std::string_view::npos || path.find('\\') != std::string_view::npos) return false;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        std::string_view part = path.substr(start, end == std::string_view::npos ? end : end - start);
        if (part.empty() || part == "." || part == "..") return false;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return true;
}

void Resources::Clear() {
    Cache().clear();
}

std::optional<std::shared_ptr<void>> Resources::Cached(std::string_view path, std::type_index type) {
    auto it = Cache().find(path);
    if (it == Cache().end()) return std::nullopt;
    if (it->second.type != type) {
        Log::Error("asset '" + std::string(path) + "' was loaded as another type");
        return std::nullopt;
    }
    return it->second.asset;
}

void Resources::Store(const std::string& path, std::type_index type, std::shared_ptr<void> asset) {
    Cache().insert_or_assign(path, Entry{type, std::move(asset)});
}

void Resources::OnNextFrame(std::function<void()> work) {
    if (!Application::Exists()) {
        work();
        return;
    }
    Tasks::Run(AfterOneFrame(std::move(work)));
}

std::optional<Json> Resources::ReadJson(std::string_view path) {
    if (!IsSafePath(path)) {
        Log::Error("asset path refused: '" + std::string(path) + "'");
        return std::nullopt;
    }
    std::string file = Root() + "/" + std::string(path) + ".json";
    auto text = Files::Read(file);
    if (!text) {
        Log::Warning("asset not found: '" + std::string(path) + "'");
        return std::nullopt;
    }
    return ParseJson(*text, path);
}

std::optional<Json> Resources::ParseJson(std::string_view text, std::string_view path) {
    bool tooDeep = false, outOfRange = false;
    auto check = [&](int depth, Json::parse_event_t event, const Json& value) {
        tooDeep = tooDeep || depth > kMaxJsonDepth;
        outOfRange =
            outOfRange || (event == Json::parse_event_t::value && value.is_number() && !FitsInInt(value));
        return true;
    };
    Json json = Json::parse(text, check, false);
    if (json.is_discarded()) {
        Log::Error("asset '" + std::string(path) + "' is not valid JSON");
        return std::nullopt;
    }
    if (tooDeep) {
        Log::Error("asset '" + std::string(path) + "' nests deeper than " + std::to_string(kMaxJsonDepth) +
                   " levels");
        return std::nullopt;
    }
    if (outOfRange) {
        Log::Error("asset '" + std::string(path) + "' has a number beyond the range of an int");
        return std::nullopt;
    }
    return json;
}

std::vector<std::string> Resources::List(std::string_view folder) {
    std::vector<std::string> names;
    if (!IsSafePath(folder)) {
        Log::Error("asset folder refused: '" + std::string(folder) + "'");
        return names;
    }
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(Root() + "/" + std::string(folder), error))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            names.push_back(entry.path().stem().string());
    std::ranges::sort(names);
    return names;
}

}  // namespace eng
