#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Application.h"
#include "engine/core/PauseOwner.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Driver.h"

using eng::PauseOwner;
using eng::Time;
using eng::testing::Driver;

namespace {

// Whatever pauses or slows play: a panel, the dash's aim.
class Panel : public eng::Component {};
// A panel of the scene, gone with it.
class ScenePanel : public eng::Component {};

void RegisterPauseScenes() {
    eng::SceneManager::Register("Pause Menu", 120, [](eng::Scene& scene) {
        auto& canvas = scene.Create("Canvas");
        scene.Create("Menu", &canvas.transform()).AddComponent<ScenePanel>();
    });
    eng::SceneManager::Register("Pause Elsewhere", 121, [](eng::Scene&) {});
}

}  // namespace

TEST(PauseOwner, TheLowestRequestRulesAndEachCloseDropsOnlyItsOwn) {
    Driver driver;
    auto& levelUp = driver.Spawn<Panel>("LevelUp");
    auto& cards = driver.Spawn<Panel>("Cards");
    auto& aim = driver.Spawn<Panel>("Aim");
    struct Step {
        const char* what;
        std::function<void()> act;
        float timeScale;
    } steps[] = {
        {"level-up opens", [&] { PauseOwner::Request(levelUp, 0); }, 0},
        {"cards open over it", [&] { PauseOwner::Request(cards, 0); }, 0},
        {"level-up, the first, closes", [&] { PauseOwner::Release(levelUp); }, 0},
        {"the aim slows play under the cards", [&] { PauseOwner::Request(aim, 0.25f); }, 0},
        {"cards close", [&] { PauseOwner::Release(cards); }, 0.25f},
        {"a revive offer opens", [&] { PauseOwner::Request(levelUp, 0.1f); }, 0.1f},
        {"the aim asks again: its request is replaced", [&] { PauseOwner::Request(aim, 0.05f); }, 0.05f},
        {"a closed panel closes again", [&] { PauseOwner::Release(cards); }, 0.05f},
        {"the aim ends", [&] { PauseOwner::Release(aim); }, 0.1f},
        {"the offer closes: nothing asks", [&] { PauseOwner::Release(levelUp); }, 1},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(Time::timeScale, step.timeScale) << step.what;
        EXPECT_EQ(PauseOwner::Current(), step.timeScale) << step.what;
        driver.Step();
        EXPECT_FLOAT_EQ(Time::deltaTime, Driver::kFrame * step.timeScale)
            << step.what << ": the clock runs at it";
    }
    EXPECT_FALSE(PauseOwner::IsRequesting(levelUp));
}

TEST(PauseOwner, ARequestEndsWithItsOwnerAndASceneChangeLeavesNoneBehind) {
    RegisterPauseScenes();
    struct Case {
        const char* name;
        std::function<void(ScenePanel&)> removeOwner;
    } cases[] = {
        {"the panel destroyed", [](ScenePanel& menu) { eng::Object::Destroy(menu); }},
        {"its object destroyed", [](ScenePanel& menu) { eng::Object::Destroy(menu.gameObject()); }},
        {"its parent destroyed",
         [](ScenePanel& menu) { eng::Object::Destroy(menu.transform().parent()->gameObject()); }},
        {"the scene changes", [](ScenePanel&) { eng::SceneManager::LoadScene("Pause Elsewhere"); }},
    };
    for (const Case& c : cases) {
        Driver driver;
        driver.LoadScene("Pause Menu");
        auto& kept = driver.Spawn<Panel>("Kept");
        eng::DontDestroyOnLoad(kept.gameObject());
        PauseOwner::Request(kept, 0.5f);
        auto* menu = eng::FindObjectOfType<ScenePanel>();
        ASSERT_NE(menu, nullptr) << c.name;
        PauseOwner::Request(*menu, 0);
        driver.Step();
        ASSERT_EQ(Time::deltaTime, 0) << c.name;

        c.removeOwner(*menu);
        driver.Step();
        EXPECT_EQ(Time::timeScale, 0.5f) << c.name << ": the destroyed panel's pause is gone";
        EXPECT_TRUE(PauseOwner::IsRequesting(kept)) << c.name << ": a living owner keeps its own";
        driver.Step();
        EXPECT_FLOAT_EQ(Time::deltaTime, Driver::kFrame * 0.5f) << c.name;

        PauseOwner::Release(kept);
        EXPECT_EQ(Time::timeScale, 1) << c.name;
    }
}

TEST(PauseOwner, OwnersWithoutARequestLeaveTheClockAlone) {
    Driver driver;
    auto& panel = driver.Spawn<Panel>("Panel");
    auto& other = driver.Spawn<Panel>("Other");
    Time::timeScale = 0;  // set by hand, as a test does to simulate a pause
    PauseOwner::Release(panel);
    eng::Object::Destroy(other);
    driver.Step();
    EXPECT_EQ(Time::timeScale, 0);

    PauseOwner::Apply();
    EXPECT_EQ(Time::timeScale, 1) << "applied with no request, play runs";
}
