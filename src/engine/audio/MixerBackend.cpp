#include "engine/audio/MixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"

namespace eng {

namespace {
constexpr int kChannels = 16;
constexpr int kLoopChannel = 0;
constexpr int kOneShotGroup = 1;  // every channel but the loop channel
}  // namespace

void MixerBackend::FreeChunk::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

MixerBackend::~MixerBackend() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    pitched_.clear();
    chunks_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerBackend::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("audio: no sound device (") + SDL_GetError() + "); playing silently");
        return false;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning(std::string("audio: no sound device (") + Mix_GetError() + "); playing silently");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kChannels);
    Mix_GroupChannels(kLoopChannel + 1, kChannels - 1, kOneShotGroup);
    channelVoices_.assign(kChannels, 0);
    open_ = true;
    return true;
}

int MixerBackend::Play(const AudioClip& clip, float volume, float pitch, bool loop) {
    Mix_Chunk* chunk = Chunk(clip, pitch);
    if (!chunk) return 0;
    int channel = kLoopChannel;
    if (!loop) {
        channel = Mix_GroupAvailable(kOneShotGroup);
        if (channel < 0) channel = Mix_GroupOldest(kOneShotGroup);
    }
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return 0;
    channelVoices_[channel] = ++lastVoice_;
    return lastVoice_;
}

void MixerBackend::Stop(int voice) {
    auto channel = std::ranges::find(channelVoices_, voice);
    if (voice == 0 || channel == channelVoices_.end()) return;
    Mix_HaltChannel(static_cast<int>(channel - channelVoices_.begin()));
    *channel = 0;
}

Mix_Chunk* MixerBackend::Chunk(const AudioClip& clip, float pitch) {
    auto [loaded, first] = chunks_.try_emplace(clip.file());
    if (first) {
        loaded->second.reset(Mix_LoadWAV(clip.file().c_str()));
        if (!loaded->second) Log::Warning("audio: cannot load '" + clip.path() + "': " + Mix_GetError());
    }
    if (!loaded->second) return nullptr;
    int pitchPercent = static_cast<int>(std::lround(pitch * 100));
    if (pitchPercent == 100 || pitchPercent <= 0) return loaded->second.get();

    auto [pitched, made] = pitched_.try_emplace({clip.file(), pitchPercent});
    if (made) pitched->second.chunk = Resample(*loaded->second, pitchPercent, pitched->second.samples);
    return pitched->second.chunk ? pitched->second.chunk.get() : loaded->second.get();
}

// Playing the samples as if recorded at frequency * pitch raises the pitch and shortens the sound.
MixerBackend::ChunkPtr MixerBackend::Resample(const Mix_Chunk& chunk, int pitchPercent,
                                              std::vector<uint8_t>& samples) const {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&frequency, &format, &channels)) return nullptr;
    SDL_AudioCVT convert;
    if (SDL_BuildAudioCVT(&convert, format, static_cast<Uint8>(channels), frequency * pitchPercent / 100,
                          format, static_cast<Uint8>(channels), frequency) < 0)
        return nullptr;
    convert.len = static_cast<int>(chunk.alen);
    samples.resize(static_cast<size_t>(convert.len) * convert.len_mult);
    std::memcpy(samples.data(), chunk.abuf, chunk.alen);
    convert.buf = samples.data();
    if (SDL_ConvertAudio(&convert) != 0) return nullptr;
    return ChunkPtr(Mix_QuickLoad_RAW(samples.data(), static_cast<Uint32>(convert.len_cvt)));
}

}  // namespace eng
