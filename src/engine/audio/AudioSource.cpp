#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <limits>

#include "engine/audio/Audio.h"
#include "engine/core/Time.h"

namespace eng {

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Play() {
    Stop();
    if (clip) StartSound(*clip, volume, loop);
}

void AudioSource::PlayOneShot(const AudioClipHandle& oneShotClip, float volumeScale) {
    if (oneShotClip) StartSound(*oneShotClip, volume * volumeScale, false);
}

void AudioSource::Stop() {
    for (const Sound& sound : sounds_)
        if (sound.endsAt > Time::unscaledTime) Audio::Backend().Stop(sound.voice);
    sounds_.clear();
}

bool AudioSource::isPlaying() const {
    return std::ranges::any_of(sounds_, [](const Sound& sound) { return sound.endsAt > Time::unscaledTime; });
}

void AudioSource::StartSound(const AudioClip& played, float playVolume, bool looping) {
    std::erase_if(sounds_, [](const Sound& sound) { return sound.endsAt <= Time::unscaledTime; });
    float endsAt =
        looping ? std::numeric_limits<float>::infinity() : Time::unscaledTime + played.length() / pitch;
    sounds_.push_back({Audio::Backend().Play(played, playVolume, pitch, looping), endsAt});
}

}  // namespace eng
