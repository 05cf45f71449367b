#pragma once
#include "engine/audio/AudioBackend.h"

namespace eng {

// Plays nothing and writes every play and stop to AudioLog: the backend of tests and headless runs.
class RecordingBackend : public AudioBackend {
public:
    int Play(const AudioClip& clip, float volume, float pitch, bool loop) override;
    void Stop(int voice) override;

private:
    int lastVoice_ = 0;
};

}  // namespace eng
