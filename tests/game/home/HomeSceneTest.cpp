#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "SoundPlayer.h"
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

constexpr eng::Vector2 kStick{300, 300};
constexpr float kPush = 60;

struct Area {
    const char* name;
    const char* line;  // what its zone says when it acts
};
constexpr Area kAreas[] = {
    {"RelicArea", "Relics: the relic panel is not built yet"},
    {"WeaponArea", "Weapons: the weapon panel is not built yet"},
    {"WakeArea", "Wake up: the wake-up panel is not built yet"},
    {"TraderArea", "Trader: the daily trader is not built yet"},
    {"AchievementArea", "Achievements: the achievements panel is not built yet"},
    {"TalentArea", "Talents: the talent shop is not built yet"},
    {"DevArea", "Developer room: the developer room is not built yet"},
};

int LogLinesWith(const Driver& driver, std::string_view text) {
    return static_cast<int>(
        std::ranges::count_if(driver.log(), [&](const eng::LogLine& line) { return line.text == text; }));
}

GameObject& Player() {
    return *GameObject::FindWithTag("Player");
}

// Up on the stick walks +x+z.
eng::Vector2 StickFor(Vector3 to) {
    const float length = std::hypot(to.x, to.z);
    if (length < 1e-4f) return eng::Vector2(0);
    return eng::Vector2(to.x - to.z, to.x + to.z) / (length * std::sqrt(2.0f));
}

// Holds the stick toward `point` until the player stands within `near` of it.
bool WalkTo(Driver& driver, Vector3 point, float near) {
    driver.PointerDown(kStick);
    const bool arrived = driver.StepUntil(
        [&] {
            const Vector3 to = point - Player().transform().position();
            if (std::hypot(to.x, to.z) <= near) return true;
            driver.PointerDrag(kStick + kPush * StickFor(to));
            return false;
        },
        15);
    driver.PointerUp(kStick);
    return arrived;
}

void StartHome(Driver& driver) {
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
        const Vector3 at = driver.Find(std::string("Areas/") + area.name)->transform().position();
        ASSERT_TRUE(WalkTo(driver, at, 0.3f)) << area.name;
        driver.Advance(1.5f);
        EXPECT_EQ(LogLinesWith(driver, area.line), 0) << area.name << ": not before two seconds";
        driver.Advance(1);
        EXPECT_EQ(LogLinesWith(driver, area.line), 1) << area.name;
        driver.Advance(4);
        EXPECT_EQ(LogLinesWith(driver, area.line), 1) << area.name << ": once per stay";
        const int resets = LogLinesWith(driver, "Player cancel the action");
        ASSERT_TRUE(WalkTo(driver, {0, 0, 0}, 0.5f)) << area.name;
        driver.Step(2);
        EXPECT_EQ(LogLinesWith(driver, "Player cancel the action"), resets + 1) << area.name;
    }
}

TEST(HomeScene, AStoredHomeBootsIntoIt) {
    Driver driver;
    eng::Files::WriteAtomic(DATA::SavePath(), R"({"level":3,"currentScene":"MainWithUI"})");
    driver.LoadScene("_First");
    ASSERT_TRUE(
        driver.StepUntil([] { return eng::SceneManager::GetActiveScene().name() == "MainWithUI"; }, 10));
    driver.Advance(1);
    EXPECT_NE(GameObject::FindWithTag("Player"), nullptr);
    EXPECT_EQ(DATA::d->playerData.currentScene, "MainWithUI");
}
