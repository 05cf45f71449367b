#include "game/core/SoundEffect.h"

#include "engine/core/Random.h"

eng::AudioClipHandle SoundEffect::GetClip() const {
    if (clips.empty()) return nullptr;
    return clips[eng::Random::Range(0, static_cast<int>(clips.size()))];
}

void from_json(const eng::Json& json, SoundEffect& sound) {
    sound.clips = json.value("clips", sound.clips);
    sound.volume = json.value("volume", sound.volume);
    sound.randomPitch = json.value("randomPitch", sound.randomPitch);
}
