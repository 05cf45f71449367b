#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioLog.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/sdk/Quenmar.h"
#include "engine/testing/Driver.h"
#include "game/core/SFXManager.h"
#include "game/core/SoundEffect.h"

using eng::AudioLog;
using eng::AudioSource;
using eng::testing::Driver;

namespace {

const std::string kHome = "SFX/MUSIC/Home";
const std::string kBattleField = "SFX/MUSIC/BattleField";

// A started SFXManager with `sourceCount` effect sources and, unless told otherwise, a music source.
SFXManager& MakeManager(Driver& driver, int sourceCount, bool withPlayers = true) {
    SFXManager* manager = nullptr;
    driver.Build([&] {
        auto& root = driver.Spawn("SFXManager");
        manager = &root.AddComponent<SFXManager>();
        if (!withPlayers) return;
        auto& sfxPlayer = eng::GameObject::Create("SFXPlayer", &root.transform());
        for (int i = 0; i < sourceCount; ++i) sfxPlayer.AddComponent<AudioSource>();
        auto& musicPlayer = eng::GameObject::Create("MusicPlayer", &root.transform());
        if (sourceCount > 0) musicPlayer.AddComponent<AudioSource>();
        manager->sfxPlayer = sfxPlayer;
        manager->musicPlayer = musicPlayer;
    });
    driver.Step();
    return *manager;
}

std::shared_ptr<SoundEffect> Sound(std::string clip, bool randomPitch = false) {
    auto sound = std::make_shared<SoundEffect>();
    sound->clips = {std::move(clip)};
    sound->randomPitch = randomPitch;
    return sound;
}

// A few seconds long: keeps a source busy for the whole test.
std::shared_ptr<SoundEffect> LongSound() {
    return Sound("SFX/Clips/music_home");
}

std::string ClipOf(const std::string& path) {
    return eng::Resources::Load<SoundEffect>(path)->clips.front();
}

}  // namespace

TEST(SFXManager, TakesTheLastIdleSourceInOrder) {
    struct Case {
        std::array<bool, 3> busy;
        int chosen;
    } cases[] = {{{false, true, false}, 2}, {{false, true, true}, 0}, {{true, false, true}, 1}, {{}, 2}};
    for (const auto& c : cases) {
        Driver driver;
        SFXManager& manager = MakeManager(driver, 3);
        for (int i = 0; i < 3; ++i) {
            if (!c.busy[i]) continue;
            manager.audioSources[i]->clip = LongSound()->clips.front();
            manager.audioSources[i]->Play();
        }
        EXPECT_EQ(manager.GetIdleAudioSource(), manager.audioSources[c.chosen]) << "expected " << c.chosen;
        EXPECT_TRUE(std::ranges::none_of(AudioLog::plays(), &AudioLog::Play::stopped)) << "nothing is cut";
    }
}

TEST(SFXManager, WhenAllAreBusyTheLeastRecentlyUsedIsCutOffAndGoesLast) {
    Driver driver;
    SFXManager& manager = MakeManager(driver, 3);
    auto source = [&](int i) { return manager.audioSources[i]; };
    for (int i = 0; i < 3; ++i) manager.PlaySFX(LongSound());  // on sources 2, 1, 0
    EXPECT_EQ(manager.lastAudioSources, (std::vector{source(2), source(1), source(0)}));

    const auto& plays = AudioLog::plays();
    manager.PlaySFX(Sound("SFX/Clips/click"));
    ASSERT_EQ(plays.size(), 4u);
    EXPECT_TRUE(plays[0].stopped) << "the first sound started longest ago";
    EXPECT_FALSE(plays[1].stopped || plays[2].stopped);
    EXPECT_EQ(source(2)->clip->path(), "SFX/Clips/click");
    EXPECT_EQ(manager.lastAudioSources, (std::vector{source(1), source(0), source(2)}));

    manager.PlaySFX(Sound("SFX/Clips/click"));
    EXPECT_TRUE(plays[1].stopped);
    EXPECT_FALSE(plays[2].stopped || plays[3].stopped);
    EXPECT_EQ(manager.lastAudioSources, (std::vector{source(0), source(2), source(1)}));
}

TEST(SFXManager, SameMusicIsNotRestartedWhilePlayingButIsAfterAStop) {
    Driver driver;
    SFXManager& manager = MakeManager(driver, 2);
    const auto& plays = AudioLog::plays();
    manager.PlayMusic(kHome);
    driver.Step(3);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].clip, ClipOf(kHome));
    EXPECT_TRUE(plays[0].loop);
    EXPECT_FLOAT_EQ(plays[0].volume, eng::Resources::Load<SoundEffect>(kHome)->volume);
    EXPECT_EQ(manager.musicName, kHome);
    EXPECT_EQ(manager.musicClip->path(), ClipOf(kHome));

    driver.Advance(5);
    manager.PlayMusic(kHome);
    driver.Step(3);
    EXPECT_EQ(plays.size(), 1u);
    EXPECT_FALSE(plays[0].stopped);

    manager.StopMusic();
    EXPECT_FALSE(manager.musicSources->isPlaying());
    manager.PlayMusic(kHome);
    driver.Step(3);
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[1].clip, ClipOf(kHome));
    EXPECT_TRUE(manager.musicSources->isPlaying());
}

TEST(SFXManager, OfMusicRequestsInARowTheLaterEndsPlaying) {
    struct Request {
        std::string path;
        int framesAfter;
    };
    std::vector<std::vector<Request>> cases = {
        {{kHome, 0}, {kBattleField, 0}},
        {{kHome, 1}, {kBattleField, 0}},
        {{kHome, 3}, {kBattleField, 0}, {kHome, 0}},
    };
    for (const auto& requests : cases) {
        Driver driver;
        SFXManager& manager = MakeManager(driver, 1);
        for (const auto& request : requests) {
            manager.PlayMusic(request.path);
            driver.Step(request.framesAfter);
        }
        driver.Step(5);
        const std::string& last = requests.back().path;
        EXPECT_EQ(manager.musicName, last);
        EXPECT_TRUE(manager.musicSources->isPlaying());
        ASSERT_TRUE(manager.musicSources->clip);
        EXPECT_EQ(manager.musicSources->clip->path(), ClipOf(last));
        ASSERT_FALSE(AudioLog::plays().empty());
        EXPECT_EQ(AudioLog::plays().back().clip, ClipOf(last));
        EXPECT_FALSE(AudioLog::plays().back().stopped);
    }

    Driver driver;
    SFXManager& manager = MakeManager(driver, 1);
    manager.PlayMusic(kHome);
    manager.StopMusic();
    driver.Step(5);
    EXPECT_FALSE(manager.musicSources->isPlaying()) << "a stop outranks the load it follows";
}

TEST(SFXManager, MuteFlagsHoldBackOnlyNewSounds) {
    struct Case {
        bool muteSound, muteMusic;
    } cases[] = {{true, false}, {false, true}, {true, true}};
    for (auto c : cases) {
        Driver driver;
        SFXManager& manager = MakeManager(driver, 3);
        manager.PlayMusic(kHome);
        manager.Play("Victory");
        driver.Step(3);
        const auto& plays = AudioLog::plays();
        ASSERT_EQ(plays.size(), 2u);

        manager.muteSound = c.muteSound;
        manager.muteMusic = c.muteMusic;
        manager.Play("Click");
        manager.PlayMusic(kBattleField);
        driver.Step(3);
        auto played = [&](const std::string& clip) {
            return std::ranges::count(plays, clip, &AudioLog::Play::clip) > 0;
        };
        EXPECT_EQ(played(ClipOf("SFX/Click")), !c.muteSound) << c.muteSound << c.muteMusic;
        EXPECT_EQ(played(ClipOf(kBattleField)), !c.muteMusic) << c.muteSound << c.muteMusic;
        EXPECT_FALSE(plays[1].stopped) << "what already plays goes on";
        EXPECT_EQ(plays[0].stopped, !c.muteMusic) << "the music goes on unless new music replaces it";
    }
}

TEST(SFXManager, RandomPitchStaysWithinATenthOfOne) {
    Driver driver;
    SFXManager& manager = MakeManager(driver, 2);
    for (int i = 0; i < 300; ++i) manager.PlaySFX(Sound("SFX/Clips/click", true));
    const auto& plays = AudioLog::plays();
    ASSERT_EQ(plays.size(), 300u);
    auto [low, high] = std::ranges::minmax(plays, {}, &AudioLog::Play::pitch);
    EXPECT_GE(low.pitch, 0.9f);
    EXPECT_LE(high.pitch, 1.1f);
    EXPECT_LT(low.pitch, 0.95f) << "pitches spread down";
    EXPECT_GT(high.pitch, 1.05f) << "and up";

    manager.PlaySFX(Sound("SFX/Clips/click"));
    EXPECT_FLOAT_EQ(plays.back().pitch, 1) << "a fixed-pitch sound after a varied one";
}

TEST(SFXManager, MissingSoundIsLoggedAndPlaysNothing) {
    Driver driver;
    SFXManager& manager = MakeManager(driver, 3);
    manager.Play("NoSuchSound");
    manager.PlayMusic("SFX/MUSIC/NoSuchMusic");
    manager.PlaySFX(std::make_shared<SoundEffect>());
    driver.Step(3);
    EXPECT_TRUE(driver.LogContains("SFX/NoSuchSound"));
    EXPECT_TRUE(driver.LogContains("SFX/MUSIC/NoSuchMusic"));
    EXPECT_TRUE(AudioLog::plays().empty());
    EXPECT_FALSE(manager.musicSources->isPlaying());
}

TEST(SFXManager, WithoutSourcesNothingPlaysAndNothingBreaks) {
    for (bool withPlayers : {false, true}) {
        Driver driver;
        SFXManager& manager = MakeManager(driver, 0, withPlayers);
        EXPECT_FALSE(manager.GetIdleAudioSource());
        manager.Play("Click");
        manager.PlaySFX(eng::Resources::Load<SoundEffect>("SFX/Dash"));
        manager.PlayMusic(kHome);
        manager.StopMusic();
        driver.Step(3);
        EXPECT_TRUE(AudioLog::plays().empty()) << withPlayers;
        EXPECT_TRUE(driver.LogContains("SFXManager: no audio source")) << withPlayers;
    }
}

TEST(SFXManager, BootSceneHoldsTheOneManagerForTheWholeRun) {
    Driver driver;
    eng::sdk::Quenmar::holdReady = true;
    driver.LoadScene("_First");
    driver.Step();
    eng::Ref<SFXManager> first = SFXManager::s;
    ASSERT_TRUE(first);
    EXPECT_EQ(first->audioSources.size(), 5u);
    EXPECT_TRUE(first->musicSources);

    driver.LoadScene("_First");
    driver.Step();
    EXPECT_EQ(SFXManager::s, first) << "the manager from the first load stays";
    EXPECT_EQ(eng::FindObjectsOfType<SFXManager>().size(), 1u) << "the new copy removed itself";
    EXPECT_EQ(first->audioSources.size(), 5u);
}

TEST(SoundAssets, EveryKeyAndMusicLoadsWithItsClips) {
    Driver driver;
    const char* keys[] = {"Click",
                          "ClickTalent",
                          "ClaimAchivement",
                          "Unlocked",
                          "TakeCurrency",
                          "Heal",
                          "Revive",
                          "UnlockFeature",
                          "EquipRelic",
                          "UnequipRelic",
                          "UnlockRelic",
                          "ChooseSkill",
                          "OpenCardSkill",
                          "SuccessForge",
                          "FinishRequest",
                          "UpgradeTalent",
                          "NPC",
                          "GoGate",
                          "Victory",
                          "RefreshGate",
                          "Dash",
                          "MUSIC/Home",
                          "MUSIC/BattleField",
                          "Logo"};
    for (const char* key : keys) {
        auto sound = eng::Resources::Load<SoundEffect>(std::string("SFX/") + key);
        ASSERT_TRUE(sound) << key;
        EXPECT_FALSE(sound->clips.empty()) << key;
        EXPECT_GT(sound->volume, 0) << key;
        for (const auto& path : sound->clips) {
            auto clip = eng::AudioClip::Load(path);
            ASSERT_TRUE(clip) << path;
            EXPECT_GT(clip->length(), 0.02f) << path;
            EXPECT_LT(clip->length(), 5.0f) << path;
        }
    }
    EXPECT_TRUE(eng::AudioClip::Load("SFX/Logo")) << "the boot's logo source plays this path";
    EXPECT_TRUE(driver.log().empty()) << driver.log().front().text;
}
