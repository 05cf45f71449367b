#include "engine/audio/AudioClip.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace eng {

namespace {

uint32_t LittleEndian(const char* bytes, int count) {
    uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = value << 8 | static_cast<uint8_t>(bytes[i]);
    return value;
}

// Seconds of sample data, from the "fmt " and "data" chunks of a RIFF/WAVE file.
std::optional<float> WavLength(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::array<char, 12> riff{};
    if (!in.read(riff.data(), riff.size())) return std::nullopt;
    if (std::string_view(riff.data(), 4) != "RIFF" || std::string_view(riff.data() + 8, 4) != "WAVE")
        return std::nullopt;
    uint32_t byteRate = 0;
    std::array<char, 8> header{};
    while (in.read(header.data(), header.size())) {
        std::string_view id(header.data(), 4);
        uint32_t size = LittleEndian(header.data() + 4, 4);
        if (id == "fmt ") {
            std::array<char, 16> format{};
            if (size < format.size() || !in.read(format.data(), format.size())) return std::nullopt;
            byteRate = LittleEndian(format.data() + 8, 4);
            size -= format.size();
        } else if (id == "data") {
            if (byteRate == 0) return std::nullopt;
            return static_cast<float>(static_cast<double>(size) / byteRate);
        }
        in.seekg(size + size % 2, std::ios::cur);  // chunks are padded to an even size
    }
    return std::nullopt;
}

std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> cache;
    return cache;
}

}  // namespace

std::shared_ptr<const AudioClip> AudioClip::Load(std::string_view path) {
    if (!Resources::IsSafePath(path)) {
        Log::Error("audio clip path refused: '" + std::string(path) + "'");
        return nullptr;
    }
    // Keyed by file, so a test that points Resources elsewhere gets its own clips.
    std::string file = Resources::Root() + "/" + std::string(path) + ".wav";
    if (auto cached = Cache().find(file); cached != Cache().end()) return cached->second;
    if (!std::filesystem::is_regular_file(file)) {
        Log::Warning("audio clip not found: '" + std::string(path) + "'");
        return nullptr;
    }
    auto length = WavLength(file);
    if (!length) {
        Log::Error("audio clip '" + std::string(path) + "' is not a readable WAV file");
        return nullptr;
    }
    auto clip = std::make_shared<const AudioClip>(std::string(path), file, *length);
    Cache().emplace(std::move(file), clip);
    return clip;
}

}  // namespace eng
