/*
 * Checks how the game tells whether the player is home and how the arrows point the way back. The
 * home samples the player's distance a few times a second and reports changes to its listeners,
 * and arrows show while the player is away. HomeRig loads the scene and records those reports in
 * order, so a test can compare a whole history. Tests either call the check directly or advance
 * past one sampling interval before they look.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "SoundPlayer.h"
#include "TutorialDone.h"
#include "engine/assets/Prefabs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/Driver.h"
#include "game/core/DATA.h"
#include "game/home/BaseCampManager.h"
#include "game/home/RealHome.h"
#include "game/home/TarskArrow.h"

using eng::GameObject;
using eng::Vector3;
using eng::testing::Driver;
using Nimbrel::RealHome;
using Nimbrel::TarskArrow;

namespace {

// "Gameplay 1" on a new record: the home at the camp, the arrow riding with the player.
struct HomeRig {
    Driver driver;
    std::vector<bool> heard;

    HomeRig() {
        FinishTutorial(driver.Spawn<DATA>("DATA").playerData);
        driver.Build([&] { SpawnSoundPlayer(driver); });
        driver.LoadScene("Gameplay 1");
        driver.Step();
        // Added after the load and the first step, so heard starts empty although the player is
        // already home. The lambda keeps this, so a rig must not be copied or moved.
        Home().SetOnToogleVisibility([this](bool home) { heard.push_back(home); });
    }

    RealHome& Home() const { return *RealHome::instance; }
    GameObject& Player() const { return *GameObject::FindWithTag("Player"); }
    // Found through the player's children, which works while the arrow is hidden too.
    GameObject& Arrow() const { return Player().transform().Find("TarskArrow")->gameObject(); }
    float Radius() const { return BaseCampManager::Instance->GetMaxRadiusPlayer() + RealHome::kMargin; }
    // The distance runs along x from the world origin, the point the arrow turns toward as well.
    void PlaceAt(float distance) const { Player().transform().SetPosition({distance, 0, 0}); }
};

}  // namespace

TEST(RealHome, ThePlayerIsHomeStrictlyInsideTheCampRadiusPlusFive) {
    HomeRig rig;
    // Makes sure the camp adds a radius of its own; otherwise the cases would test the margin
    // alone.
    ASSERT_GT(rig.Radius(), RealHome::kMargin);
    EXPECT_TRUE(rig.Home().GetIsVisibleInCam()) << "the player starts at the camp";
    EXPECT_FALSE(rig.Arrow().activeSelf());
    // The order matters for the history checked at the end. Starting at home, -0.01 changes
    // nothing, 0 reports false, 3 nothing, -8 true and 0.01 false, which gives {false, true,
    // false}. The 0 case shows that the edge itself counts as away.
    struct Case {
        float beyondRadius;
        bool home;
    } cases[] = {{-0.01f, true}, {0, false}, {3, false}, {-8, true}, {0.01f, false}};
    for (const auto& c : cases) {
        rig.PlaceAt(rig.Radius() + c.beyondRadius);
        // Called directly so that each position is judged at once, with no wait for the timed
        // check.
        rig.Home().CheckDistance();
        EXPECT_EQ(rig.Home().GetIsVisibleInCam(), c.home) << "radius " << c.beyondRadius;
        EXPECT_EQ(rig.Arrow().activeSelf(), !c.home) << "radius " << c.beyondRadius;
    }
    EXPECT_EQ(rig.heard, (std::vector<bool>{false, true, false})) << "listeners hear changes only";
}

TEST(RealHome, OnlyTheStateAtEachCheckCounts) {
    HomeRig rig;
    rig.PlaceAt(rig.Radius() + 2);
    ASSERT_TRUE(rig.driver.StepUntil([&] { return !rig.Home().GetIsVisibleInCam(); }, 0.35f))
        << "checked three times a second";
    rig.PlaceAt(0);
    // StepUntil stopped just after a check, so these six frames at home are over before the next
    // one falls due.
    rig.driver.Step(6);
    rig.PlaceAt(rig.Radius() + 2);
    rig.driver.Advance(1);
    EXPECT_EQ(rig.heard, std::vector<bool>{false}) << "a visit home between two checks goes unnoticed";
}

TEST(TarskArrow, SeveralArrowsHideAndShowTogetherAndALateOneTakesTheHomesState) {
    HomeRig rig;
    GameObject* second = eng::Instantiate("TarskArrow", Vector3(6, 0, 6));
    rig.driver.Step();
    EXPECT_FALSE(second->activeSelf()) << "made while the player is home";
    rig.PlaceAt(rig.Radius() + 4);
    // Longer than a third of a second, so at least one check sees the new position.
    rig.driver.Advance(0.4f);
    EXPECT_TRUE(rig.Arrow().activeSelf());
    EXPECT_TRUE(second->activeSelf());

    GameObject* late = eng::Instantiate("TarskArrow", Vector3(-6, 0, 6));
    // The home reports no change while this arrow starts, so it has to read the current state
    // itself to be shown.
    rig.driver.Step();
    EXPECT_TRUE(late->activeSelf()) << "made while the player is away";
    rig.PlaceAt(0);
    rig.driver.Advance(0.4f);
    for (const GameObject* arrow : {&rig.Arrow(), second, late}) EXPECT_FALSE(arrow->activeSelf());
}

TEST(TarskArrow, ItTurnsLevelTowardItsTargetAndBobsOnTheSpot) {
    HomeRig rig;
    rig.PlaceAt(rig.Radius() + 4);
    rig.Player().transform().SetPosition({14, 0, 9});
    rig.driver.Advance(0.4f);
    ASSERT_TRUE(rig.Arrow().activeSelf());
    const Vector3 forward = rig.Arrow().transform().rotation() * eng::kVectorForward;
    // From (14, 0, 9) to the origin is (-14, 0, -9), of length about 16.64, so the direction is
    // about (-0.841, 0, -0.541).
    const Vector3 toward = eng::Normalized(Vector3(0, 0, 0) - Vector3(14, 0, 9));
    EXPECT_NEAR(forward.x, toward.x, 1e-3f);
    EXPECT_NEAR(forward.y, 0, 1e-3f) << "level";
    EXPECT_NEAR(forward.z, toward.z, 1e-3f);

    eng::Transform& part = rig.Arrow().transform().GetChild(0);
    // Both start beyond the expected range, so the first sample replaces them.
    float lowest = 10, highest = -10;
    for (int frame = 0; frame < 60; ++frame) {
        rig.driver.Step();
        lowest = std::min(lowest, part.localPosition().z);
        highest = std::max(highest, part.localPosition().z);
    }
    // The part swings along its local z between 1.5 and 1.7; the 60 frames have to reach both
    // ends.
    EXPECT_NEAR(lowest, 1.5f, 0.02f);
    EXPECT_NEAR(highest, 1.7f, 0.02f);
}

TEST(TarskArrow, ItsListenerLeavesWithIt) {
    HomeRig rig;
    const size_t listeners = rig.Home().OnToogleVisibility.ListenerCount();
    eng::Object::Destroy(rig.Arrow());
    rig.driver.Step();
    EXPECT_EQ(rig.Home().OnToogleVisibility.ListenerCount(), listeners - 1);
    rig.PlaceAt(rig.Radius() + 4);
    // Crosses the radius once the arrow is gone. Nothing is asserted: the report has to go through
    // without reaching the destroyed listener.
    rig.driver.Advance(0.4f);
}

TEST(RealHome, WithoutACampOrAPlayerItSaysSoOnceAndIdles) {
    struct Case {
        bool player;
        const char* line;
    } cases[] = {{true, "RealHome: no base camp in the scene; the way home stays unknown"},
                 {false, "RealHome: no player in the scene; the way home stays unknown"}};
    // The second world has neither player nor camp and expects the player's line. Each case counts
    // its own line, so the other one may or may not appear.
    for (const auto& c : cases) {
        Driver driver;
        int calls = 0;
        driver.Build([&] {
            if (c.player) driver.Spawn("Player", {50, 0, 0}).SetTag("Player");
            driver.Spawn<RealHome>("RealHome").SetOnToogleVisibility([&](bool) { ++calls; });
        });
        // Two seconds span several checks, so a message repeated per check would be counted more
        // than once.
        driver.Advance(2);
        EXPECT_EQ(
            std::ranges::count_if(driver.log(), [&](const eng::LogLine& l) { return l.text == c.line; }), 1)
            << c.line;
        EXPECT_EQ(calls, 0) << c.line;
    }
}

TEST(TarskArrow, WithoutAHomeItSaysSoOnceAndIdles) {
    Driver driver;
    driver.Build([&] { eng::Instantiate("TarskArrow", Vector3(3, 0, 3)); });
    driver.Advance(1);
    // Instantiate adds "(Clone)" to the template's name, so the lookup has to include it.
    GameObject* arrow = driver.Find("TarskArrow(Clone)");
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(std::ranges::count_if(
                  driver.log(),
                  [](const eng::LogLine& l) {
                      return l.text == "TarskArrow: no home in the scene to point at; the arrow idles";
                  }),
              1);
    // 1.5 is the low end of the bob, where the part rests when nothing moves it.
    EXPECT_FLOAT_EQ(arrow->transform().GetChild(0).localPosition().z, 1.5f) << "no bobbing";
    EXPECT_EQ(arrow->transform().rotation(), eng::IdentityRotation()) << "no turning";
}
