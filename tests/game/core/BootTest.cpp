#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/assets/Json.h"
#include "engine/audio/AudioLog.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/io/Files.h"
#include "engine/scene/SceneManager.h"
#include "engine/sdk/Quenmar.h"
#include "engine/testing/Driver.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "game/core/DATA.h"
#include "game/core/TriggerSample.h"
#include "game/core/VelloKits.h"

using eng::testing::Driver;

namespace {

std::string ActiveScene() {
    return eng::SceneManager::GetActiveScene().name();
}

// Boots from "_First" with the given save (none: a new game) until the stored scene is shown.
void Boot(Driver& driver, const std::optional<std::string>& save = std::nullopt) {
    if (save) eng::Files::WriteAtomic(DATA::SavePath(), *save);
    driver.LoadScene("_First");
    ASSERT_TRUE(driver.StepUntil([] { return ActiveScene() != "_First"; }, 10));
    driver.Advance(1);
}

long LogoPlays() {
    return std::ranges::count(eng::AudioLog::plays(), std::string("SFX/Logo"), &eng::AudioLog::Play::clip);
}

eng::Json SavedJson() {
    return eng::Json::parse(eng::Files::Read(DATA::SavePath()).value());
}

}  // namespace

TEST(Boot, NewGameBootsIntoTheFirstWorldAndSavesIt) {
    Driver driver;
    Boot(driver);
    EXPECT_EQ(ActiveScene(), "Gameplay 1");
    EXPECT_EQ(DATA::d->playerData.currentScene, "Gameplay 1");
    auto saved = SavedJson();
    EXPECT_EQ(saved["currentScene"], "Gameplay 1");
    EXPECT_EQ(saved["playerWorld"], 1);
    EXPECT_FALSE(eng::Log::enabled) << "the loading kit switches the log off";
    EXPECT_FLOAT_EQ(eng::Time::timeScale, 1);
    EXPECT_FLOAT_EQ(VelloKits::k->fader->alpha, 0) << "the overlay has faded out";
}

TEST(Boot, StoredSceneIsOpened) {
    struct Case {
        std::string stored, expected;
        int world;
    } cases[] = {{"MainWithUI", "MainWithUI", 2},
                 {"Gameplay 3", "Gameplay 3", 3},
                 {"LevelScene", "MainWithUI", 2},
                 {"Nowhere", "Gameplay 1", 1},
                 {"_First", "Gameplay 1", 1}};
    for (const auto& c : cases) {
        Driver driver;
        Boot(driver, R"({"level":4,"playerWorld":2,"currentScene":")" + c.stored + R"("})");
        EXPECT_EQ(ActiveScene(), c.expected) << c.stored;
        EXPECT_EQ(SavedJson()["currentScene"], c.expected) << c.stored;
        EXPECT_EQ(SavedJson()["playerWorld"], c.world) << c.stored;
        EXPECT_EQ(SavedJson()["level"], 4) << c.stored;
    }
}

TEST(Boot, ARunLeftMidLevelBootsTheHomeWhichClearsIt) {
    Driver driver;
    Boot(driver, R"({"level":4,"playerWorld":2,"currentScene":"LevelScene","isDead":true,"rewardChosen":3,
        "playerMap":1,"difficulty":2,"mySkills":[{"IDGroup":"Joy","ID":"Swift Dash","level":2}]})");
    EXPECT_EQ(ActiveScene(), "MainWithUI");
    const auto saved = SavedJson();
    EXPECT_EQ(saved["currentScene"], "MainWithUI");
    EXPECT_EQ(saved["isDead"], false);
    EXPECT_TRUE(saved["mySkills"].empty());
    EXPECT_EQ(saved["rewardChosen"], 9);
    EXPECT_EQ(saved["playerMap"], 1);
    EXPECT_EQ(saved["difficulty"], 2);
}

TEST(Boot, OneEventDispatcherStaysActive) {
    Driver driver;
    Boot(driver);
    auto dispatchers = eng::FindObjectsOfType<eng::EventSystem>();
    EXPECT_EQ(dispatchers.size(), 1u);
    EXPECT_EQ(eng::FindObjectsOfType<eng::EventSystem>(true).size(), 2u);
}

TEST(Boot, RestartRunsTheBootAgainWithOneOfEachKeeper) {
    Driver driver;
    Boot(driver);
    DATA::d->playerData.tutorialStage = 5;  // in memory only: the restart reloads the file
    eng::Ref<DATA> oldData = DATA::d;
    VelloKits::k->RestartGame();
    driver.Step();
    EXPECT_FALSE(oldData);
    ASSERT_TRUE(driver.StepUntil([] { return ActiveScene() == "Gameplay 1"; }, 10));
    driver.Advance(1);
    EXPECT_EQ(eng::FindObjectsOfType<DATA>(true).size(), 1u);
    EXPECT_EQ(eng::FindObjectsOfType<VelloKits>(true).size(), 1u);
    EXPECT_EQ(eng::FindObjectsOfType<eng::EventSystem>().size(), 1u);
    EXPECT_EQ(DATA::d->playerData.tutorialStage, 0);
}

// An SDK that fails to start or never reports ready holds the boot up for a bounded wait; the
// boot then opens the stored scene as after a ready, once, even if the ready comes later.
TEST(Boot, WithoutTheSdksReadyTheBootGoesOnAfterItsWait) {
    const float wait = TriggerSample::kReadyTimeoutMilliseconds / 1000.0f;
    const std::string timedOut = "Quenmar did not report ready within 5000 ms; booting without it";
    struct Case {
        const char* name;
        bool initializeFails;
        const char* errorLine;
    } cases[] = {{"initialisation fails", true, "Error nya disini = no network"},
                 {"ready never comes", false, nullptr}};
    for (const Case& c : cases) {
        Driver driver;
        eng::Files::WriteAtomic(DATA::SavePath(), R"({"level":3,"currentScene":"MainWithUI"})");
        if (c.initializeFails)
            eng::sdk::Quenmar::failNextInitialize = "no network";
        else
            eng::sdk::Quenmar::holdReady = true;
        driver.LoadScene("_First");
        driver.Advance(wait - 0.1f);
        EXPECT_EQ(ActiveScene(), "_First") << c.name << ": still waiting";
        EXPECT_FALSE(driver.LogContains(timedOut)) << c.name;
        EXPECT_EQ(LogoPlays(), 0) << c.name << ": no logo yet";
        if (c.errorLine) {
            EXPECT_TRUE(driver.LogContains(c.errorLine)) << c.name;
        }

        driver.Advance(0.2f);
        EXPECT_TRUE(driver.LogContains(timedOut)) << c.name;
        eng::sdk::Quenmar::holdReady = false;  // a late ready must not boot a second time
        ASSERT_TRUE(driver.StepUntil([] { return ActiveScene() != "_First"; }, 10)) << c.name;
        driver.Advance(1);
        EXPECT_EQ(ActiveScene(), "MainWithUI") << c.name;
        EXPECT_EQ(SavedJson()["level"], 3) << c.name;
        EXPECT_EQ(LogoPlays(), 1) << c.name << ": one logo";
        EXPECT_FLOAT_EQ(eng::Time::timeScale, 1) << c.name;
        EXPECT_FLOAT_EQ(VelloKits::k->fader->alpha, 0) << c.name;
    }
}

TEST(Boot, LogoSequenceLastsByItsLength) {
    struct Case {
        float waktuLoad, seconds;
    } cases[] = {{2.0f, 2.35f}, {0.4f, 0.8f}, {1.0f, 1.35f}};
    for (auto c : cases) {
        Driver driver;
        eng::sdk::Quenmar::holdReady = true;  // keep the boot component from starting it
        driver.LoadScene("_First");
        VelloKits& kit = *VelloKits::k;
        kit.waktuLoad = c.waktuLoad;
        eng::Ref<eng::GameObject> splash(&kit.logo->transform().parent()->gameObject());
        float finishedAt = -1;
        bool textShown = false;
        float startedAt = eng::Time::time;
        kit.Loading([&] {
            finishedAt = eng::Time::time;
            textShown = kit.text && kit.text->activeSelf();
        });
        driver.StepUntil([&] { return finishedAt >= 0; }, 5);
        EXPECT_NEAR(finishedAt - startedAt, c.seconds, 1.5f / 60) << "W = " << c.waktuLoad;
        EXPECT_TRUE(textShown);
        driver.Step();
        EXPECT_FALSE(splash) << "the splash is gone";
        EXPECT_FALSE(kit.sound);
        ASSERT_FALSE(eng::AudioLog::plays().empty());
        EXPECT_EQ(eng::AudioLog::plays().front().clip, "SFX/Logo");
    }
}
