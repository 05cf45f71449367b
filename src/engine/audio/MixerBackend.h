#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace eng {

// Plays clips through SDL2_mixer: one-shots on the free channels, looping sounds (the music) on a
// channel of their own. Samples are loaded once per clip, and once per pitch step for pitched plays.
class MixerBackend : public AudioBackend {
public:
    MixerBackend() = default;
    MixerBackend(const MixerBackend&) = delete;
    MixerBackend& operator=(const MixerBackend&) = delete;
    ~MixerBackend() override;

    // Opens the sound device; false, with one log line, when none opens.
    bool Open();

    int Play(const AudioClip& clip, float volume, float pitch, bool loop) override;
    void Stop(int voice) override;

private:
    struct FreeChunk {
        void operator()(Mix_Chunk* chunk) const;
    };
    using ChunkPtr = std::unique_ptr<Mix_Chunk, FreeChunk>;
    // A resampled copy; the mixer plays from `samples` without owning them.
    struct PitchedChunk {
        std::vector<uint8_t> samples;
        ChunkPtr chunk;
    };

    Mix_Chunk* Chunk(const AudioClip& clip, float pitch);
    ChunkPtr Resample(const Mix_Chunk& chunk, int pitchPercent, std::vector<uint8_t>& samples) const;

    std::map<std::string, ChunkPtr> chunks_;
    std::map<std::pair<std::string, int>, PitchedChunk> pitched_;
    std::vector<int> channelVoices_;  // the voice each channel plays last
    int lastVoice_ = 0;
    bool open_ = false;
};

}  // namespace eng
