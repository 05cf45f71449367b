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

// Seconds of sample data, from the "fmt " and "data" chunks of a RIFF/WAVE file; nothing, with
// `problem` saying why, when the file holds no sound to play.
std::optional<float> WavLength(const std::string& file, std::string& problem) {
    problem = "is not a readable WAV file";
    std::ifstream in(file, std::ios::binary);
    std::error_code error;
    const auto fileSize = std::filesystem::file_size(file, error);
    std::array<char, 12> riff{};
    if (error || !in.read(riff.data(), riff.size())) return std::nullopt;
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
            const auto held = fileSize - static_cast<std::uintmax_t>(in.tellg());
            if (size == 0 || held == 0) {
                problem = "holds no sound";
                return std::nullopt;
            }
            if (size > held) {
                problem = "holds " + std::to_string(held) + " bytes of sound where its header promises " +
                          std::to_string(size);
                return std::nullopt;
            }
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
    // Keyed by file, so a test that points Resources elsewhere gets its own clips; a refused path
    // is kept under its own name, which no file name under the root can be.
    if (!Resources::IsSafePath(path)) {
        if (Cache().emplace(std::string(path), nullptr).second)
            Log::Error("audio clip path refused: '" + std::string(path) + "'");
        return nullptr;
    }
    std::string file = Resources::Root() + "/" + std::string(path) + ".wav";
    // A clip that is missing or broken is said once, not on every play.
    if (auto cached = Cache().find(file); cached != Cache().end()) return cached->second;
    std::shared_ptr<const AudioClip> clip;
    std::string problem;
    if (!std::filesystem::is_regular_file(file))
        Log::Warning("audio clip not found: '" + std::string(path) + "'");
    else if (auto length = WavLength(file, problem))
        clip = std::make_shared<const AudioClip>(std::string(path), file, *length);
    else
        Log::Error("audio clip '" + std::string(path) + "' " + problem);
    Cache().emplace(std::move(file), clip);
    return clip;
}

}  // namespace eng
