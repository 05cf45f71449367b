#pragma once
#include "engine/audio/AudioClip.h"

namespace eng {

// Where audio sources send their sounds. A play returns a voice number for Stop; 0 is no voice.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual int Play(const AudioClip& clip, float volume, float pitch, bool loop) = 0;
    virtual void Stop(int voice) = 0;
};

}  // namespace eng
