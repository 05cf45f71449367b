#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace eng {

// The clip an audio source holds, set from a clip or from its asset path (`source.clip = "SFX/Logo"`).
// A path that does not load leaves it null: silence.
class AudioClipHandle {
public:
    AudioClipHandle() = default;
    AudioClipHandle(std::nullptr_t) {}
    AudioClipHandle(std::shared_ptr<const AudioClip> clip) : clip_(std::move(clip)) {}
    AudioClipHandle(std::string_view path) : clip_(path.empty() ? nullptr : AudioClip::Load(path)) {}
    AudioClipHandle(const char* path) : AudioClipHandle(std::string_view(path)) {}
    AudioClipHandle(const std::string& path) : AudioClipHandle(std::string_view(path)) {}

    const AudioClip* get() const { return clip_.get(); }
    const AudioClip* operator->() const { return clip_.get(); }
    const AudioClip& operator*() const { return *clip_; }
    explicit operator bool() const { return clip_ != nullptr; }
    bool operator==(const AudioClipHandle& other) const = default;

private:
    std::shared_ptr<const AudioClip> clip_;
};

}  // namespace eng
