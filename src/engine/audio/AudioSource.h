#pragma once
#include <vector>

#include "engine/audio/AudioClipHandle.h"
#include "engine/core/Component.h"

namespace eng {

// Plays clips on one object through the backend chosen in Audio (recorded, not heard, headless).
// A sound lasts its clip's length at the source's pitch, in unscaled time, or until Stop when it loops.
class AudioSource : public Component {
public:
    AudioClipHandle clip;
    bool loop = false;
    float volume = 1;
    float pitch = 1;
    bool playOnAwake = false;

    void Awake() override;
    void OnDisable() override;

    // Plays `clip` from its start, cutting whatever this source plays. No clip: silence.
    void Play();
    // Plays a clip over whatever this source plays, at volume * volumeScale.
    void PlayOneShot(const AudioClipHandle& oneShotClip, float volumeScale = 1);
    void Stop();
    bool isPlaying() const;

private:
    struct Sound {
        int voice;
        float endsAt;  // unscaled time; infinite while looping
    };
    void StartSound(const AudioClip& played, float playVolume, bool looping);

    std::vector<Sound> sounds_;
};

}  // namespace eng
