#pragma once
#include <string>
#include <vector>

#include "engine/assets/Json.h"
#include "engine/audio/AudioClipHandle.h"

// A sound definition under "SFX/": the clips one play picks from, its volume, and whether its
// pitch varies from play to play.
struct SoundEffect {
    std::vector<std::string> clips;  // clip asset paths ("SFX/Clips/click")
    float volume = 1;
    bool randomPitch = false;

    // One of the clips at random; none when there are no clips.
    eng::AudioClipHandle GetClip() const;
};

void from_json(const eng::Json& json, SoundEffect& sound);
