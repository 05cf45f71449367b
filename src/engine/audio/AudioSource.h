#pragma once
#include <string>

#include "engine/core/Component.h"

namespace eng {

// Plays a clip by asset path. Headless, plays are recorded (AudioLog) instead of heard.
class AudioSource : public Component {
public:
    std::string clip;
    bool loop = false;
    float volume = 1;
    float pitch = 1;
    bool playOnAwake = false;

    void Awake() override;
    void Play();
    void PlayOneShot(const std::string& oneShotClip, float volumeScale = 1);
    void Stop();
    bool isPlaying() const { return playing_; }

private:
    bool playing_ = false;
};

}  // namespace eng
