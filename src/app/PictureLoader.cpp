#include "app/PictureLoader.h"

#include <stb_image.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace {

namespace fs = std::filesystem;

// A PNG of kMaxSide a side fits in this even uncompressed; a bigger file is not read at all.
constexpr std::uintmax_t kMaxFileBytes = 4u << 20;
constexpr std::array<std::uint8_t, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr int kPlaceholderSide = 4;

bool IsPng(const std::string& bytes) {
    return bytes.size() >= kPngSignature.size() &&
           std::equal(kPngSignature.begin(), kPngSignature.end(), bytes.begin(),
                      [](std::uint8_t a, char b) { return a == static_cast<std::uint8_t>(b); });
}

}  // namespace

PictureLoader::PictureLoader(std::string folder) : folder_(std::move(folder)) {}

std::string PictureLoader::DefaultFolder() {
    return eng::Resources::Root() + "/Pictures";
}

PictureLoader::Pixels PictureLoader::Load(std::string_view sprite) {
    std::string problem;
    Pixels pixels = Decode(sprite, problem);
    if (problem.empty()) return pixels;
    if (reported_.insert(std::string(sprite)).second)
        eng::Log::Warning("picture for sprite '" + std::string(sprite) + "' " + problem +
                          "; drawing a placeholder");
    return Placeholder();
}

PictureLoader::Pixels PictureLoader::Placeholder() {
    Pixels checker{kPlaceholderSide, kPlaceholderSide, {}, true};
    for (int y = 0; y < kPlaceholderSide; ++y)
        for (int x = 0; x < kPlaceholderSide; ++x) {
            const bool magenta = (x + y) % 2 == 0;
            checker.rgba.insert(checker.rgba.end(), {static_cast<std::uint8_t>(magenta ? 255 : 0), 0,
                                                     static_cast<std::uint8_t>(magenta ? 255 : 0), 255});
        }
    return checker;
}

PictureLoader::Pixels PictureLoader::Decode(std::string_view sprite, std::string& problem) const {
    if (!eng::Resources::IsSafePath(sprite)) {
        problem = "is refused: the name is not a plain relative path";
        return {};
    }
    const std::string path = folder_ + "/" + std::string(sprite) + ".png";
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error) {
        problem = "not found (" + path + ")";
        return {};
    }
    if (size > kMaxFileBytes) {
        problem =
            "is refused: " + path + " holds " + std::to_string(size) + " bytes, more than a picture needs";
        return {};
    }
    std::ifstream in(path, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in.good() && !in.eof()) {
        problem = "cannot be read (" + path + ")";
        return {};
    }
    if (!IsPng(bytes)) {
        problem = "is not a PNG (" + path + ")";
        return {};
    }
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    int width = 0, height = 0, channels = 0;
    if (!stbi_info_from_memory(data, length, &width, &height, &channels)) {
        problem = "is not a readable PNG (" + path + "): " + stbi_failure_reason();
        return {};
    }
    if (width > kMaxSide || height > kMaxSide) {
        problem = "is refused: " + path + " is " + std::to_string(width) + "x" + std::to_string(height) +
                  ", larger than " + std::to_string(kMaxSide) + "x" + std::to_string(kMaxSide);
        return {};
    }
    std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(data, length, &width, &height, &channels, 4), stbi_image_free);
    if (!decoded) {
        problem = "cannot be decoded (" + path + "): " + stbi_failure_reason();
        return {};
    }
    const auto count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    return {width, height, std::vector<std::uint8_t>(decoded.get(), decoded.get() + count), false};
}
