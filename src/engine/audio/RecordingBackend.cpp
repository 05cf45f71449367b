#include "engine/audio/RecordingBackend.h"

#include <algorithm>

#include "engine/audio/AudioLog.h"

namespace eng {

int RecordingBackend::Play(const AudioClip& clip, float volume, float pitch, bool loop) {
    AudioLog::plays().push_back({clip.path(), loop, volume, pitch, ++lastVoice_});
    return lastVoice_;
}

void RecordingBackend::Stop(int voice) {
    auto& plays = AudioLog::plays();
    auto play = std::ranges::find(plays, voice, &AudioLog::Play::voice);
    if (play != plays.end()) play->stopped = true;
}

}  // namespace eng
