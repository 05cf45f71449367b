/*
 * Runs the start-up path from the boot scene to the sample level inside a Driver. A test puts a
 * gamedata.json in the driver's data directory or leaves it out, loads the boot scene and steps
 * frames until the sample scene is active. The outcome is read in the active scene, in the runtime
 * values of the shared variable resources and in the file written on pause or restart. Other tests
 * spawn a GameBooter by hand to check its wait and its progress bar, or cover the scene restart,
 * the frame rate, the loading icon and the scene override.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/Json.h"
#include "engine/assets/Resources.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/io/Files.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Driver.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/TolvaneEngine/Scripts/Booting/FrameRateUnlocker.h"
#include "game/TolvaneEngine/Scripts/Booting/GameBooter.h"
#include "game/TolvaneEngine/Scripts/Booting/LoadingScreenTween.h"
#include "game/TolvaneEngine/Scripts/Data/IntVariable.h"
#include "game/TolvaneEngine/Scripts/Experimental/SceneRestart.h"
#include "game/core/DATA.h"
#include "game/core/TriggerSample.h"

using eng::Json;
using eng::testing::Driver;
using TolvaneEngine::GameBooter;
using TolvaneEngine::IntVariable;
namespace fs = std::filesystem;

namespace {

std::string ActiveScene() {
    return eng::SceneManager::GetActiveScene().name();
}

// The count in $rlength is taken from the entries, so it stays right when one is added. The third
// entry has a guid that no variable owns, which lets a test see whether a save carries it along.
std::string LevelFile(const Json& level) {
    Json entries = {{{"$k", "6f1c2a8e-money"}, {"$v", 250}},
                    {{"$k", "b37d90c4-current-level"}, {"$v", level}},
                    {{"$k", "an-unknown-entry"}, {"$v", 17}}};
    Json root = {{"Version", 0}, {"Saves", {{"$rlength", entries.size()}, {"$rcontent", entries}}}};
    return root.dump();
}

// Yields JSON null when no entry has the guid. The file has to exist and parse.
Json SavedEntry(const Driver& driver, const std::string& guid) {
    auto file = Json::parse(eng::Files::Read(driver.dataDir() + "/gamedata.json").value());
    for (const auto& entry : file["Saves"]["$rcontent"])
        if (entry["$k"] == guid) return entry["$v"];
    return nullptr;
}

}  // namespace

// A stored level without a scene opens level 1's scene but keeps its number: 99 stays 99 in the
// variable and in the next save. A stored 0 is the one case here that is rewritten, to 1.
TEST(FrameworkBoot, TheBootSceneRestoresThenOpensTheSavedLevel) {
    const struct {
        const char* name;
        Json stored;
        int levelAfter;
        bool logged;
    } cases[] = {
        {"level 1", 1, 1, false},
        {"level 0 becomes 1", 0, 1, false},
        {"level 99 has no scene", 99, 99, true},
        {"level -1 has no scene", -1, -1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Driver driver;
        // The file must be in place before the boot scene loads, because the restore reads it
        // during the boot.
        ASSERT_TRUE(eng::Files::WriteAtomic(driver.dataDir() + "/gamedata.json", LevelFile(c.stored)));
        driver.LoadScene("Tolvane Boot");
        // Two seconds is less than the booter's five-second wait, so arriving in time shows that
        // the restore supplied the level and not the timeout.
        ASSERT_TRUE(driver.StepUntil([] { return ActiveScene() == "Tolvane Sample"; }, 2));
        EXPECT_EQ(eng::SceneManager::GetActiveScene().buildIndex(), 7);
        auto level = eng::Resources::Load<IntVariable>("Tolvane/CurrentLevel");
        EXPECT_EQ(level->RuntimeValue(), c.levelAfter);
        EXPECT_EQ(driver.LogContains("has no scene; opening level 1"), c.logged);
        EXPECT_EQ(eng::Resources::Load<IntVariable>("Tolvane/Money")->RuntimeValue(), 250);
        driver.Advance(1);
        // Pausing makes the game write its save. The entries read below therefore come from the
        // game's own file: for the stored 0 it now holds 1.
        driver.app().Pause(true);
        EXPECT_EQ(SavedEntry(driver, "6f1c2a8e-money"), 250);
        EXPECT_EQ(SavedEntry(driver, "an-unknown-entry"), 17);
        EXPECT_EQ(SavedEntry(driver, "b37d90c4-current-level"), c.levelAfter);
    }
}

TEST(FrameworkBoot, AFreshStartWritesEveryVariableAtItsInitialValue) {
    Driver driver;
    driver.LoadScene("Tolvane Boot");
    ASSERT_TRUE(driver.StepUntil([] { return ActiveScene() == "Tolvane Sample"; }, 2));
    // Restarting leaves a written save behind, which is why the file can be read although the test
    // never made one.
    driver.Restart();
    auto file = Json::parse(eng::Files::Read(driver.dataDir() + "/gamedata.json").value());
    EXPECT_EQ(file["Version"], 0);
    EXPECT_EQ(file["Saves"]["$rlength"], 4);
    EXPECT_EQ(SavedEntry(driver, "6f1c2a8e-money"), 0);
    EXPECT_EQ(SavedEntry(driver, "3f8a6d05-entrance-paid"), 0);
    EXPECT_EQ(SavedEntry(driver, "b37d90c4-current-level"), 1);
    EXPECT_EQ(SavedEntry(driver, "e4f07b23-owned-tools")["$rcontent"], Json::array({0}));
}

TEST(FrameworkBoot, ATruncatedFileBootsFromDefaultsAndIsKept) {
    Driver driver;
    const std::string path = driver.dataDir() + "/gamedata.json";
    const std::string whole = LevelFile(1);
    // Cutting nine characters removes at least the closing brace, so the text cannot parse, while
    // the money entry of 250 is still in it. Money reading 0 below shows that nothing is salvaged
    // from such a file.
    const std::string truncated = whole.substr(0, whole.size() - 9);
    ASSERT_TRUE(eng::Files::WriteAtomic(path, truncated));
    driver.LoadScene("Tolvane Boot");
    ASSERT_TRUE(driver.StepUntil([] { return ActiveScene() == "Tolvane Sample"; }, 2));
    EXPECT_EQ(eng::Resources::Load<IntVariable>("Tolvane/Money")->RuntimeValue(), 0);
    EXPECT_EQ(eng::Files::Read(path + ".corrupt"), truncated);
}

TEST(FrameworkBoot, TheBooterWaitsAtMostFiveSecondsForTheLevel) {
    Driver driver;
    auto unlisted = std::make_shared<IntVariable>();
    // Assigning the field bypasses SetRuntimeValue, the call that releases the booter in the
    // progress bar test. The booter therefore has to run out its wait although the value is
    // already 1.
    unlisted->_runtimeValue = 1;
    driver.Build([&] {
        auto& booter = driver.Spawn<GameBooter>("GameBooter");
        booter._currentLevel = unlisted;
        booter._levelScenes = {"Tolvane Sample"};
    });
    // 4.9 s lies just inside the limit and the next wait ends by about 5.4 s, so the switch has to
    // fall close to 5 s.
    driver.Advance(4.9f);
    EXPECT_NE(ActiveScene(), "Tolvane Sample");
    EXPECT_FALSE(driver.LogContains("did not arrive within 5 s"));
    ASSERT_TRUE(driver.StepUntil([] { return ActiveScene() == "Tolvane Sample"; }, 0.5f));
    EXPECT_TRUE(driver.LogContains("the saved level did not arrive within 5 s; booting with level 1"));
}

TEST(FrameworkBoot, TheLevelActivatesOnlyOnceItsLoadReachesNinetyPercent) {
    Driver driver;
    auto level = std::make_shared<IntVariable>();
    eng::Ref<eng::Image> bar;
    driver.Build([&] {
        auto& image = driver.Spawn<eng::Image>("Bar");
        image.fillAmount = 0;
        // The bar has to outlive the scene change, since its fill is also read on the frame that
        // activates the new scene.
        eng::DontDestroyOnLoad(image.gameObject());
        bar = image;
        auto& booter = driver.Spawn<GameBooter>("GameBooter");
        booter._currentLevel = level;
        booter._progressBarImage = image;
        booter._levelScenes = {"Tolvane Sample"};
    });
    driver.Step(3);
    EXPECT_NE(ActiveScene(), "Tolvane Sample") << "no level before the restore";
    level->SetRuntimeValue(1);
    std::vector<float> fills;
    // The fill is recorded before the scene is checked again, so the activating frame is included
    // and the loop ends after it. Ten frames only bound a boot that never finishes.
    for (int frame = 0; frame < 10 && ActiveScene() != "Tolvane Sample"; ++frame) {
        driver.Step();
        if (bar) fills.push_back(bar->fillAmount);
    }
    EXPECT_EQ(ActiveScene(), "Tolvane Sample");
    EXPECT_EQ(fills, (std::vector<float>{0, 0.9f}))
        << "the bar shows 0, then 0.9 on the frame that activates";
}

TEST(FrameworkBoot, SceneRestartReloadsLevelOneOncePerSpacePress) {
    Driver driver;
    driver.Build([&] { driver.Spawn<DATA>("DATA"); });
    driver.LoadScene("Tolvane Sample");
    driver.Step();
    eng::Ref<TolvaneEngine::SceneRestart> restart = eng::FindObjectOfType<TolvaneEngine::SceneRestart>();
    int reloads = 0;
    // The Ref turns false when a reload destroys its object, so each dead Ref counts as one reload
    // and is then aimed at the new object. It has to run after every step, or two reloads would
    // count as one.
    auto watch = [&] {
        if (restart) return;
        ++reloads;
        restart = eng::FindObjectOfType<TolvaneEngine::SceneRestart>();
    };
    driver.HoldKey(eng::KeyCode::Space, true);
    for (int i = 0; i < 5; ++i) driver.Step(), watch();
    driver.HoldKey(eng::KeyCode::Space, false);
    for (int i = 0; i < 5; ++i) driver.Step(), watch();
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(eng::SceneManager::GetActiveScene().buildIndex(), 7);
}

TEST(FrameworkBoot, TheFrameRateUnlockerSetsTheTargetFrameRate) {
    Driver driver;
    // No frame is stepped afterwards, so the rate must be in force as soon as Build returns.
    driver.Build([&] { driver.Spawn<TolvaneEngine::FrameRateUnlocker>("Unlocker")._targetFrameRate = 30; });
    EXPECT_EQ(eng::Time::targetFrameRate, 30);
}

TEST(FrameworkBoot, TheLoadingIconSquashesHopsAndLandsEveryTwoPointFourSeconds) {
    Driver driver;
    auto& icon = driver.Spawn<TolvaneEngine::LoadingScreenTween>("Icon");
    eng::Transform& t = icon.transform();
    driver.Step();  // Start builds the sequence, which plays its first frame at once
    // The last row repeats the pose of the first, 2.4 s later, which shows that the sequence
    // loops.
    const struct {
        float at;
        eng::Vector3 scale;
        float y;
    } checkpoints[] = {{1.2f, {1.3f, 0.8f, 1}, 0},
                       {1.8f, {0.7f, 2, 1}, 150},
                       {2.4f, {1, 1, 1}, 0},
                       {3.6f, {1.3f, 0.8f, 1}, 0}};
    // One frame has already been stepped, so the first advance is 1.2 s less that frame. The later
    // ones cover the gaps of 0.6, 0.6 and 1.2 s.
    float elapsed = Driver::kFrame;
    for (const auto& c : checkpoints) {
        driver.Advance(c.at - elapsed);
        elapsed = c.at;
        SCOPED_TRACE(c.at);
        EXPECT_NEAR(t.localScale().x, c.scale.x, 0.05f) << t.localScale().y << " " << t.localPosition().y;
        EXPECT_NEAR(t.localScale().y, c.scale.y, 0.05f);
        EXPECT_NEAR(t.localPosition().y, c.y, 5);
    }
    // The handle is copied because the icon must not be touched once its object is destroyed.
    const eng::Sequence sequence = icon._sequence;
    EXPECT_TRUE(sequence.IsActive());
    eng::Object::Destroy(icon.gameObject());
    driver.Step();
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_EQ(eng::Tweens::ActiveCount(), 0);
}

TEST(FrameworkBoot, TheSceneOptionOpensItsSceneInPlaceOfTheStoredOne) {
    Driver driver;
    TriggerSample::sceneOverride = "Tolvane Boot";
    driver.LoadScene("_First");
    const bool reached = driver.StepUntil([] { return ActiveScene() == "Tolvane Sample"; }, 15);
    // The override is static and would reach later tests. It is cleared before the assertion,
    // which leaves the test on failure.
    TriggerSample::sceneOverride.clear();
    ASSERT_TRUE(reached);
    ASSERT_TRUE(DATA::d);
    EXPECT_EQ(DATA::d->playerData.currentScene, "") << "the record keeps its scene";
}
