/*
 * Plays the built home scenes end to end: a `Driver` loads a scene, presses and drags the
 * on-screen stick to walk the player, lets simulated time pass, and the tests read the outcome
 * from log lines and from objects found by path. The `kAreas` table drives the checks, so an
 * area's name, log line and close button must match the scene's content. `StartHome` has to run
 * before the helpers that look up the player, because they work on the loaded scene. The last test
 * skips that setup and boots from a save file instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "SoundPlayer.h"
#include "Stick.h"
#include "TutorialDone.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/io/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldLabel.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Driver.h"
#include "game/core/DATA.h"
#include "game/home/InteractionZone.h"

using eng::GameObject;
using eng::Vector3;
using eng::testing::Driver;
using Nimbrel::InteractionZone;

namespace {

struct Area {
    const char* name;
    const char* line;             // what its zone says when it acts
    bool switchesHome = false;    // its action takes the player to the dream home
    const char* close = nullptr;  // the close button of the panel it opens, if any
};
// The entry with `switchesHome` is picked out by that flag in the tests, not by its position, so
// the order of entries is free.
constexpr Area kAreas[] = {
    {"RelicArea", "Relics: the relic panel opens", false, "Canvas/RelicPanel/List/Window/btnClose"},
    {"WeaponArea", "Weapons: the weapon panel is not built yet"},
    {"WakeArea", "Wake up: to the dream home", true},
    {"TraderArea", "Trader: the daily trader opens", false, "Canvas/TraderPanel/Window/btnClose"},
    {"AchievementArea", "Achievements: the achievements panel opens", false,
     "Canvas/AchievementPanel/Window/btnClose"},
    {"TalentArea", "Talents: the talent shop opens", false, "Canvas/ShopPanel/Window/btnClose"},
    {"DevArea", "Developer room: 9999 coins, gems and gold soul added"},
};

// Compares the whole text, so a longer line that merely contains `text` does not count.
int LogLinesWith(const Driver& driver, std::string_view text) {
    return static_cast<int>(
        std::ranges::count_if(driver.log(), [&](const eng::LogLine& line) { return line.text == text; }));
}

// Dereferences the lookup at once, so a tagged player must exist; the first test asserts that
// before calling it.
GameObject& Player() {
    return *GameObject::FindWithTag("Player");
}

// Holds the stick toward `point` until the player stands within `near` of it.
bool WalkTo(Driver& driver, Vector3 point, float near) {
    // The press has to come before the drags. The condition below does the steering: it runs again
    // as the driver steps and re-aims the stick from the player's current position. Height is
    // ignored, so with the player at (0, 1, 0) and a point at (3, 0, 4) the distance is 5.
    driver.PointerDown(Stick::kCentre);
    const bool arrived = driver.StepUntil(
        [&] {
            const Vector3 to = point - Player().transform().position();
            if (std::hypot(to.x, to.z) <= near) return true;
            driver.PointerDrag(Stick::kCentre + Stick::kPush * Stick::For(to));
            return false;
        },
        15);
    // Released on timeout as well as on arrival, so the stick does not go on pushing the player
    // while the caller lets time pass.
    driver.PointerUp(Stick::kCentre);
    return arrived;
}

void StartHome(Driver& driver) {
    // The record is marked before the scene loads, so the scene's objects start with the tutorial
    // already done.
    FinishTutorial(driver.Spawn<DATA>("DATA").playerData);
    driver.Build([&] { SpawnSoundPlayer(driver); });
    driver.LoadScene("MainWithUI");
    driver.Step();
}

}  // namespace

TEST(HomeScene, HoldsThePlayerACameraAndTheSevenAreas) {
    Driver driver;
    StartHome(driver);
    ASSERT_NE(GameObject::FindWithTag("Player"), nullptr);
    ASSERT_NE(eng::Camera::main(), nullptr);
    ASSERT_NE(driver.Find("Canvas/UIJoystick"), nullptr);
    for (const Area& area : kAreas) {
        GameObject* object = driver.Find(std::string("Areas/") + area.name);
        ASSERT_NE(object, nullptr) << area.name;
        const auto* zone = object->GetComponent<InteractionZone>();
        ASSERT_NE(zone, nullptr) << area.name;
        EXPECT_TRUE(zone->enabled()) << area.name;
        eng::Transform* visual = object->transform().Find("Visual");
        ASSERT_NE(visual, nullptr) << area.name;
        // At least two children: the look at index 0 and the lock, which is found by name.
        ASSERT_GE(visual->childCount(), 2) << area.name;
        EXPECT_TRUE(visual->GetChild(0).gameObject().activeSelf()) << area.name << ": its look";
        eng::Transform* lock = visual->Find("Lock");
        ASSERT_NE(lock, nullptr) << area.name;
        EXPECT_FALSE(lock->gameObject().activeSelf()) << area.name << ": unlocked";
        EXPECT_GT(eng::Distance(object->transform().position(), Player().transform().position()), 3)
            << area.name << ": the player starts outside every area";
    }
}

TEST(HomeScene, StandingInAnAreaRunsItsActionOnceAndLeavingResetsIt) {
    Driver driver;
    StartHome(driver);
    for (const Area& area : kAreas) {
        if (area.switchesHome) continue;  // the real home is gone once it acts: a test of its own
        const Vector3 at = driver.Find(std::string("Areas/") + area.name)->transform().position();
        ASSERT_TRUE(WalkTo(driver, at, 0.3f)) << area.name;
        // Any time already spent inside the zone on the way to its middle counts toward the two
        // seconds, so 1.5 leaves some slack. The next advance brings the stay to at least 2.5.
        driver.Advance(1.5f);
        EXPECT_EQ(LogLinesWith(driver, area.line), 0) << area.name << ": not before two seconds";
        driver.Advance(1);
        EXPECT_EQ(LogLinesWith(driver, area.line), 1) << area.name;
        driver.Advance(4);
        EXPECT_EQ(LogLinesWith(driver, area.line), 1) << area.name << ": once per stay";
        // An open panel takes the touches: it is closed before walking on.
        if (area.close) {
            EXPECT_TRUE(driver.PressButton(area.close)) << area.name << " opened its panel";
            driver.Advance(0.25f);
        }
        // The log still holds the lines of areas visited earlier, so only the difference is
        // checked: at the second area the count goes from 1 to 2.
        const int resets = LogLinesWith(driver, "Player cancel the action");
        ASSERT_TRUE(WalkTo(driver, {0, 0, 0}, 0.5f)) << area.name;
        driver.Step(2);
        EXPECT_EQ(LogLinesWith(driver, "Player cancel the action"), resets + 1) << area.name;
    }
}

TEST(HomeScene, TheWakeAreaTakesThePlayerToTheDreamHome) {
    Driver driver;
    StartHome(driver);
    // The result is dereferenced without a check, so `kAreas` must keep an entry with
    // `switchesHome` set.
    const Area& wake = *std::ranges::find_if(kAreas, &Area::switchesHome);
    const Vector3 at = driver.Find(std::string("Areas/") + wake.name)->transform().position();
    ASSERT_TRUE(WalkTo(driver, at, 0.3f));
    driver.Advance(2.1f);
    EXPECT_EQ(LogLinesWith(driver, wake.line), 1);
    driver.Advance(2.1f);  // the camera swap and the landing
    EXPECT_FALSE(driver.Find("Areas")->activeSelf()) << "the real home is hidden";
    EXPECT_TRUE(driver.Find("DreamHome")->activeSelf());
    // The target takes its height from the player, so only x and z are compared: a player at (0,
    // 1, 0) is measured against (0, 1, 0) and gives 0.
    EXPECT_LT(
        eng::Distance(Player().transform().position(), Vector3(0, Player().transform().position().y, 0)),
        0.01f)
        << "the switch puts the player at the world origin";
}

TEST(HomeScene, AStoredHomeBootsIntoIt) {
    Driver driver;
    // The save must be on disk before the boot scene loads. No `DATA` is spawned by hand here, so
    // the record checked at the end is the one the boot produced.
    eng::Files::WriteAtomic(DATA::SavePath(), R"({"level":3,"currentScene":"MainWithUI"})");
    driver.LoadScene("_First");
    ASSERT_TRUE(
        driver.StepUntil([] { return eng::SceneManager::GetActiveScene().name() == "MainWithUI"; }, 10));
    driver.Advance(1);
    EXPECT_NE(GameObject::FindWithTag("Player"), nullptr);
    EXPECT_EQ(DATA::d->playerData.currentScene, "MainWithUI");
}
