#include "engine/audio/Audio.h"

#include <memory>

#include "engine/audio/MixerBackend.h"
#include "engine/audio/RecordingBackend.h"

namespace eng {

namespace {
std::unique_ptr<AudioBackend>& Current() {
    static std::unique_ptr<AudioBackend> backend = std::make_unique<RecordingBackend>();
    return backend;
}
}  // namespace

AudioBackend& Audio::Backend() {
    return *Current();
}

bool Audio::UseMixer() {
    auto mixer = std::make_unique<MixerBackend>();
    if (!mixer->Open()) return false;
    Current() = std::move(mixer);
    return true;
}

void Audio::UseRecorder() {
    Current() = std::make_unique<RecordingBackend>();
}

}  // namespace eng
