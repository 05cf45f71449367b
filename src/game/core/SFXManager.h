#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/audio/AudioClipHandle.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/core/SoundEffect.h"

// The game's one sound player: a looping music track and a small pool of sources for one-shots.
// The boot scene's copy survives every scene change; a copy placed in a later scene removes itself.
class SFXManager : public eng::Component {
public:
    static inline eng::Ref<SFXManager> s;

    bool muteMusic = false;  // no new music; what plays goes on
    bool muteSound = false;  // no new one-shots by key
    eng::Ref<eng::GameObject> sfxPlayer;
    eng::Ref<eng::GameObject> musicPlayer;
    std::vector<eng::Ref<eng::AudioSource>> audioSources;      // the sources on sfxPlayer
    std::vector<eng::Ref<eng::AudioSource>> lastAudioSources;  // the same, least recently used first
    eng::Ref<eng::AudioSource> musicSources;
    std::string musicName;  // path of the music last asked for
    eng::AudioClipHandle musicClip;
    std::shared_ptr<SoundEffect> win;
    std::shared_ptr<SoundEffect> lose;
    std::vector<std::shared_ptr<SoundEffect>> Cacher;

    void Awake() override;
    void Start() override;

    // Loads "SFX/" + key and plays it once loaded.
    void Play(const std::string& key);
    // The same on the live sound manager; a scene without one stays silent.
    static void PlayIfAny(const std::string& key) {
        if (s) s->Play(key);
    }
    void Play(const std::string& key, eng::Vector3 position);
    void PlaySFX(const std::shared_ptr<SoundEffect>& sfx);
    // Loads the definition at path and plays it as music, unless that music already plays.
    void PlayMusic(const std::string& path);
    void PlayMusic(const std::shared_ptr<SoundEffect>& sfx);
    void StopMusic();
    // The last idle source in order; when all are busy, the one used longest ago, cut off.
    eng::Ref<eng::AudioSource> GetIdleAudioSource();

    void CekSoundMusic() {}
    void ForceUpdate() {}
    void HardReset() {}

private:
    eng::Task LoadAndPlay(std::string path);
    eng::Task LoadMusic(std::string path, int request);

    // Counts music requests and stops: a load finishing after a later one plays nothing.
    int musicRequest_ = 0;
};
