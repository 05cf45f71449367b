#include "game/core/SFXManager.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/async/Awaiters.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

void SFXManager::Awake() {
    if (s && s.get() != this) {
        eng::Object::Destroy(gameObject());
        return;
    }
    s = this;
    eng::DontDestroyOnLoad(gameObject());
}

void SFXManager::Start() {
    std::vector<eng::AudioSource*> sources;
    if (sfxPlayer) sources = sfxPlayer->GetComponents<eng::AudioSource>();
    audioSources.assign(sources.begin(), sources.end());
    musicSources = musicPlayer ? musicPlayer->GetComponent<eng::AudioSource>() : nullptr;
    lastAudioSources = audioSources;
}

void SFXManager::Play(const std::string& key) {
    if (!muteSound) StartTask(LoadAndPlay("SFX/" + key));
}

void SFXManager::Play(const std::string& key, eng::Vector3 /*position*/) {
    Play(key);
}

eng::Task SFXManager::LoadAndPlay(std::string path) {
    auto load = eng::Resources::LoadAsync<SoundEffect>(path);
    while (!load->isDone) co_await eng::NextFrame();
    PlaySFX(load->asset);
}

void SFXManager::PlaySFX(const std::shared_ptr<SoundEffect>& sfx) {
    if (!sfx) return;
    eng::Ref<eng::AudioSource> source = GetIdleAudioSource();
    if (!source) {
        eng::Log::Warning("SFXManager: no audio source to play a sound on");
        return;
    }
    source->volume = sfx->volume;
    source->clip = sfx->GetClip();
    std::erase(lastAudioSources, source);
    lastAudioSources.push_back(source);
    source->pitch = 1;
    if (sfx->randomPitch) {
        float a = eng::Random::value();
        float b = eng::Random::value();
        source->pitch = b > 0.5f ? 1 + a / 10 : 1 - a / 10;
    }
    source->Play();
}

void SFXManager::PlayMusic(const std::string& path) {
    if (muteMusic || !musicSources || (musicSources->isPlaying() && musicName == path)) return;
    musicName = path;
    StartTask(LoadMusic(path, ++musicRequest_));
}

eng::Task SFXManager::LoadMusic(std::string path, int request) {
    auto load = eng::Resources::LoadAsync<SoundEffect>(path);
    while (!load->isDone) co_await eng::NextFrame();
    if (request == musicRequest_) PlayMusic(load->asset);
}

void SFXManager::PlayMusic(const std::shared_ptr<SoundEffect>& sfx) {
    if (!sfx || !musicSources) return;
    ++musicRequest_;
    musicClip = sfx->GetClip();
    musicSources->clip = musicClip;
    musicSources->loop = true;
    musicSources->volume = sfx->volume;
    musicSources->Play();
}

void SFXManager::StopMusic() {
    ++musicRequest_;
    if (musicSources) musicSources->Stop();
}

eng::Ref<eng::AudioSource> SFXManager::GetIdleAudioSource() {
    auto idle = [](const eng::Ref<eng::AudioSource>& source) { return source && !source->isPlaying(); };
    if (auto lastIdle = std::find_if(audioSources.rbegin(), audioSources.rend(), idle);
        lastIdle != audioSources.rend())
        return *lastIdle;
    std::erase_if(lastAudioSources, [](const eng::Ref<eng::AudioSource>& source) { return !source; });
    if (lastAudioSources.empty()) return nullptr;
    lastAudioSources.front()->Stop();
    return lastAudioSources.front();
}
