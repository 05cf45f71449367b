/*
 * Checks how the home scene swaps between the real home and the dream home, and how that swap and
 * the start sign move the tutorial stage. Each test opens a scene on a record of its own and then
 * reads UIManager's transition flag, the two camera priorities, the active home object and the
 * saved stage. Time matters throughout: a swap without the camera move takes 1000 ms and one with
 * it 2000 ms, and taps made meanwhile are ignored. The driver is therefore advanced to just past
 * the limit in question.
 */
#include <gtest/gtest.h>

#include <string>

#include "DreamScene.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/VirtualCamera.h"
#include "engine/render/WorldLabel.h"
#include "engine/scene/SceneManager.h"
#include "game/combat/RES.h"
#include "game/core/DATA.h"
#include "game/dream/UIManager.h"

using eng::testing::Driver;
using Nimbrel::UIManager;

namespace {

UIManager& Ui() {
    return *UIManager::Instance;
}

bool Shown(Driver& driver, const char* path) {
    return driver.Find(path)->activeSelf();
}

}  // namespace

// The record describes a run that ended in a fall, and merely opening the home has to clear it:
// the checks on the saved record come before any further time passes.
TEST(HomeSwitch, OpeningTheHomeAfterAFallClearsTheRunAndLaysThePlayerDown) {
    Driver driver;
    StartScene(driver, R"({"level":3,"currentScene":"MainWithUI","isDead":true,"rewardChosen":3,"playerMap":1,
        "tutorialStage":13,"tutorialFinish":true,"mySkills":[{"IDGroup":"Joy","ID":"Swift Dash","level":2}]})",
               "MainWithUI");
    const eng::Json saved = SavedRecord();
    EXPECT_EQ(saved["isDead"], false);
    EXPECT_EQ(saved["rewardChosen"], 9);
    EXPECT_TRUE(saved["mySkills"].empty());
    EXPECT_EQ(saved["playerMap"], 1) << "the dream map stays";
    EXPECT_FALSE(RES::PlayerData()->isLastStandActive);
    EXPECT_FALSE(RES::PlayerData()->isFatefulActive);
    // The sign counts map sets from one, so playerMap 1 reads as 2.
    EXPECT_EQ(Ui().textStart->text, "Start \n 2-1");
    EXPECT_TRUE(Ui().transition);
    driver.Advance(1.05f);
    EXPECT_FALSE(Ui().transition) << "before the dream home was entered, 1000 ms without the camera swap";
    EXPECT_TRUE(Shown(driver, "Areas"));
    EXPECT_FALSE(Shown(driver, "DreamHome"));
    const auto state = Ui().player->GetComponentInChildren<eng::Animator>()->GetCurrentAnimatorStateInfo();
    // Either lying pose will do; the test does not depend on which one is chosen.
    EXPECT_TRUE(state.IsName("LyingBack") || state.IsName("LyingFront"));
    EXPECT_TRUE(RES::InputChannel()->IsActive);
}

TEST(HomeSwitch, ASecondTapDuringASwitchDoesNothing) {
    Driver driver;
    StartScene(driver, R"({"level":3,"currentScene":"MainWithUI","tutorialStage":13,"tutorialFinish":true})",
               "MainWithUI");
    ASSERT_TRUE(driver.PressButton("Canvas/HomeButtons/BtnDreamHome"));
    // The bottom camera leads during the swap, and vcam takes over again by its end.
    EXPECT_EQ(Ui().botcam->priority, UIManager::kHigh);
    EXPECT_FALSE(RES::InputChannel()->IsActive);
    driver.Advance(0.5f);
    ASSERT_TRUE(driver.PressButton("Canvas/HomeButtons/BtnDreamHome"));
    // 0.5 s + 1.55 s is 2.05 s after the first tap, just past one swap. Had the second tap started
    // it again, it would run until 2.5 s.
    driver.Advance(1.55f);
    EXPECT_FALSE(Ui().transition) << "the one switch took 2000 ms";
    EXPECT_TRUE(Shown(driver, "DreamHome"));
    EXPECT_FALSE(Shown(driver, "Areas"));
    EXPECT_EQ(Ui().vcam->priority, UIManager::kHigh);
    EXPECT_EQ(Ui().botcam->priority, UIManager::kLow);
    EXPECT_TRUE(RES::InputChannel()->IsActive);
    ASSERT_TRUE(driver.PressButton("Canvas/HomeButtons/BtnRealHome"));
    // Just past the 1000 ms of a short swap, so a transition still running here proves the long
    // one.
    driver.Advance(1.05f);
    EXPECT_TRUE(Ui().transition) << "once the dream home was entered, both ways take the camera swap";
    driver.Advance(1);
    EXPECT_FALSE(Ui().transition);
    EXPECT_TRUE(Shown(driver, "Areas"));
}

TEST(HomeSwitch, TheSwitchAndTheStartSignAdvanceTheHomeTutorial) {
    struct Case {
        int stage;
        const char* scene;  // empty: the home switch
        int after;
    };
    // The switch moves 4 to 5 and 6 to 7, the start sign moves 5 to 6, and other pairs leave the
    // stage as it is. The last row shows that entering the mining world does not count as the
    // start sign.
    constexpr Case kCases[] = {
        // Entering the home restarts stages 1 to 3 at 0, so the switch is tried past the home tutorial.
        {4, "", 5},           {6, "", 7},           {5, "", 5},           {8, "", 8},
        {5, "LevelScene", 6}, {4, "LevelScene", 4}, {5, "Gameplay 1", 5},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage) + " " + c.scene);
        Driver driver;
        StartScene(
            driver,
            R"({"level":3,"currentScene":"MainWithUI","tutorialStage":)" + std::to_string(c.stage) + "}",
            "MainWithUI");
        if (*c.scene) {
            Ui().GoToScene(c.scene);
        } else {
            // At 4 and 6 the home tutorial first moves the player to the real home itself.
            ASSERT_TRUE(driver.StepUntil([] { return !Ui().transition; }, 2));
            ASSERT_TRUE(driver.PressButton("Canvas/HomeButtons/BtnDreamHome"));
        }
        // Read before the next step: the new stage has to be saved within the tap or the call
        // itself.
        EXPECT_EQ(SavedRecord()["tutorialStage"], c.after);
        driver.Step(2);
        if (*c.scene) {
            EXPECT_EQ(eng::SceneManager::GetActiveScene().name(), c.scene);
        }
    }
}

// At stage 4 the home tutorial moves the player to the real home itself: a tap on the switch
// during that move leaves the stage, and the tap after it takes the tutorial's path.
TEST(HomeSwitch, ATapDuringTheTutorialsOwnSwitchLeavesTheStage) {
    Driver driver;
    StartScene(driver, R"({"level":3,"currentScene":"MainWithUI","tutorialStage":4})", "MainWithUI");
    ASSERT_TRUE(Ui().transition) << "the home tutorial's switch to the real home";
    // The press itself succeeds, as the button stays usable; it is the switch that ignores it.
    ASSERT_TRUE(driver.PressButton("Canvas/HomeButtons/BtnDreamHome"));
    EXPECT_EQ(DATA::d->playerData.tutorialStage, 4);
    driver.Advance(1.05f);
    EXPECT_FALSE(Ui().transition);
    EXPECT_TRUE(Shown(driver, "Areas"));
    ASSERT_TRUE(driver.PressButton("Canvas/HomeButtons/BtnDreamHome"));
    EXPECT_EQ(SavedRecord()["tutorialStage"], 5);
    // 2.05 s, since this swap goes to the dream home with the camera move.
    driver.Advance(2.05f);
    EXPECT_TRUE(Shown(driver, "DreamHome"));
}

TEST(HomeSwitch, TheMiningHudHasTheOneWayHome) {
    Driver driver;
    // playerWorld is in the record from the start, because the world button at the end picks its
    // scene by it.
    StartScene(driver, R"({"level":3,"currentScene":"Gameplay 1","playerWorld":1})", "Gameplay 1");
    ASSERT_TRUE(driver.PressButton("Canvas/HUD/BtnHome"));
    driver.Step(2);
    EXPECT_EQ(eng::SceneManager::GetActiveScene().name(), "MainWithUI");
    ASSERT_TRUE(driver.PressButton("Canvas/HomeButtons/BtnWorld"));
    driver.Step(2);
    EXPECT_EQ(eng::SceneManager::GetActiveScene().name(), "Gameplay 1") << "back to the world of playerWorld";
}
