#pragma once
#include <memory>
#include <string>
#include <string_view>

namespace eng {

// A sound by asset path: "SFX/Clips/click" is assets/Resources/SFX/Clips/click.wav. Each file is
// loaded once; only its header is read here, a backend that makes it heard reads the samples.
class AudioClip {
public:
    AudioClip(std::string path, std::string file, float length)
        : path_(std::move(path)), file_(std::move(file)), length_(length) {}

    // The shared clip, or null with a log line when the file is missing or is no WAV file.
    static std::shared_ptr<const AudioClip> Load(std::string_view path);

    const std::string& path() const { return path_; }
    const std::string& file() const { return file_; }
    float length() const { return length_; }  // seconds, at pitch 1

private:
    std::string path_;
    std::string file_;
    float length_;
};

}  // namespace eng
