#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioLog.h"

namespace eng {

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

void AudioSource::Play() {
    playing_ = !clip.empty();
    if (playing_) AudioLog::plays().push_back({clip, loop, volume});
}

void AudioSource::PlayOneShot(const std::string& oneShotClip, float volumeScale) {
    if (!oneShotClip.empty()) AudioLog::plays().push_back({oneShotClip, false, volume * volumeScale});
}

void AudioSource::Stop() {
    playing_ = false;
}

}  // namespace eng
