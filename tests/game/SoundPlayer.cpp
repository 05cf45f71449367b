#include "SoundPlayer.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/testing/Driver.h"
#include "game/core/SFXManager.h"

SFXManager& SpawnSoundPlayer(eng::testing::Driver& driver) {
    auto& root = driver.Spawn("SFXManager");
    auto& sounds = root.AddComponent<SFXManager>();
    auto& sfxPlayer = eng::GameObject::Create("SFXPlayer", &root.transform());
    for (int i = 0; i < 4; ++i) sfxPlayer.AddComponent<eng::AudioSource>();
    auto& musicPlayer = eng::GameObject::Create("MusicPlayer", &root.transform());
    musicPlayer.AddComponent<eng::AudioSource>().loop = true;
    sounds.sfxPlayer = sfxPlayer;
    sounds.musicPlayer = musicPlayer;
    return sounds;
}
