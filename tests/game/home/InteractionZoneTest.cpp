/*
 * Checks the waiting, acting and resetting of the home's zones without walking anyone into them.
 * `ZoneRig` builds one zone of the requested type and a tagged player, then calls the zone's
 * trigger callbacks directly while the driver advances time. Listeners on the zone's action and
 * reset events count how often each fires, and the animator shows which state a zone started. Zone
 * settings such as the wait are changed after the rig is built and before the player enters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/Driver.h"
#include "game/home/AnimationZone.h"
#include "game/home/ComboZone.h"
#include "game/home/InteractionZone.h"

using eng::GameObject;
using eng::testing::Driver;
using Nimbrel::AnimationZone;
using Nimbrel::ComboZone;
using Nimbrel::InteractionZone;

namespace {

int LogLinesWith(const Driver& driver, std::string_view text) {
    return static_cast<int>(
        std::ranges::count_if(driver.log(), [&](const eng::LogLine& line) { return line.text == text; }));
}

// A zone and a player with two colliders and an animated body; the test moves the player's
// colliders in and out through the zone's trigger callbacks.
template <class Zone>
struct ZoneRig {
    // Declared first, so it is destroyed after the other members. The pointers below refer to
    // objects of its scene and own nothing.
    Driver driver;
    Zone* zone = nullptr;
    GameObject* player = nullptr;
    eng::Collider* body = nullptr;
    eng::Collider* feet = nullptr;
    eng::Animator* animator = nullptr;
    int actions = 0, resets = 0;

    ZoneRig() {
        driver.Build([&] {
            auto& area = driver.Spawn("Area");
            area.AddComponent<eng::BoxCollider>().isTrigger = true;
            zone = &area.AddComponent<Zone>();
            // The listeners capture `this`, so a rig has to stay where it was built; copying or
            // moving it would leave them counting into the old object.
            zone->action.AddListener([this] { ++actions; });
            zone->reset.AddListener([this] { ++resets; });
            // Stands well away from the area, so the zone hears of the player through `Enter` and
            // `Leave` and not from a real overlap.
            player = &driver.Spawn("Player", {20, 0, 0});
            player->SetTag("Player");
            body = &player->AddComponent<eng::SphereCollider>();
            feet = &player->AddComponent<eng::BoxCollider>();
            // The animator sits on a child of the player, so a zone that animates the player has
            // to look below the object that entered.
            auto& model = GameObject::Create("Body", &player->transform());
            animator = &model.AddComponent<eng::Animator>();
            animator->SetRuntimeAnimatorController(
                eng::Resources::Load<eng::AnimatorController>("Animation/Controllers/Player"));
        });
        // Lets the new components start before a test touches them.
        driver.Step();
    }

    void Enter(eng::Collider& collider) { zone->OnTriggerEnter(collider); }
    void Leave(eng::Collider& collider) { zone->OnTriggerExit(collider); }
    // During a cross-fade the target state counts as playing and the one being left does not:
    // fading from A to B gives true for B and false for A.
    bool Playing(std::string_view state) const {
        return animator->GetNextAnimatorStateInfo().IsName(state) ||
               (!animator->IsInTransition() && animator->GetCurrentAnimatorStateInfo().IsName(state));
    }
};

}  // namespace

TEST(InteractionZone, ActsOnceAfterTheWaitAndResetsOnceOnLeaving) {
    ZoneRig<InteractionZone> rig;
    rig.Enter(*rig.body);
    EXPECT_TRUE(rig.zone->isPlayerInside);
    EXPECT_EQ(rig.zone->otherObject.get(), rig.player);
    // The wait is 2 s: at 1.9 nothing has happened yet, at 2.1 the action has run.
    rig.driver.Advance(1.9f);
    EXPECT_EQ(rig.actions, 0);
    rig.driver.Advance(0.2f);
    EXPECT_EQ(rig.actions, 1);
    rig.driver.Advance(5);
    EXPECT_EQ(rig.actions, 1) << "once per stay";
    EXPECT_EQ(rig.resets, 0);
    rig.Leave(*rig.body);
    // Several frames rather than one, so a reset that repeated every frame would be counted more
    // than once.
    rig.driver.Step(3);
    EXPECT_EQ(rig.resets, 1);
    EXPECT_FALSE(rig.zone->isPlayerInside);
    EXPECT_EQ(rig.zone->otherObject.get(), nullptr);
    EXPECT_EQ(LogLinesWith(rig.driver, "Player entered the sensor area"), 1);
    EXPECT_EQ(LogLinesWith(rig.driver, "Player waited for 2 seconds"), 1);
    EXPECT_EQ(LogLinesWith(rig.driver, "Player exited the sensor area"), 1);
    EXPECT_EQ(LogLinesWith(rig.driver, "Player cancel the action"), 1);
}

TEST(InteractionZone, LeavingBeforeTheWaitStartsItAgainFromZero) {
    ZoneRig<InteractionZone> rig;
    rig.Enter(*rig.body);
    rig.driver.Advance(1.5f);
    rig.Leave(*rig.body);
    rig.driver.Step();
    EXPECT_FLOAT_EQ(rig.zone->timeElapsed, 0);
    rig.Enter(*rig.body);
    // Both stays together make 3 s, yet nothing fires because the second has lasted only 1.5.
    // Another 0.6 takes that stay to 2.1.
    rig.driver.Advance(1.5f);
    EXPECT_EQ(rig.actions, 0);
    rig.driver.Advance(0.6f);
    EXPECT_EQ(rig.actions, 1);
    EXPECT_EQ(rig.resets, 0) << "no reset for a stay that did not act";
}

TEST(InteractionZone, ThePlayerIsInsideWhileAnyOfItsCollidersIs) {
    ZoneRig<InteractionZone> rig;
    rig.Enter(*rig.body);
    rig.Enter(*rig.feet);
    // Entering twice with the same collider must count once, since a single `Leave` for the feet
    // is expected to empty the zone below.
    rig.Enter(*rig.feet);
    rig.driver.Advance(1);
    rig.Leave(*rig.body);
    EXPECT_TRUE(rig.zone->isPlayerInside) << "the feet are still in";
    // 1 s with the body in plus 1.1 s with only the feet makes 2.1, so the action fires only if
    // losing the body did not restart the wait.
    rig.driver.Advance(1.1f);
    EXPECT_EQ(rig.actions, 1) << "the wait went on";
    rig.Leave(*rig.feet);
    rig.driver.Step();
    EXPECT_FALSE(rig.zone->isPlayerInside);
    EXPECT_EQ(rig.resets, 1);
    EXPECT_EQ(LogLinesWith(rig.driver, "Player entered the sensor area"), 1);
    EXPECT_EQ(LogLinesWith(rig.driver, "Player exited the sensor area"), 1);

    rig.Enter(*rig.body);
    // No `Leave` follows: the zone has to notice by itself that the collider is gone. The frames
    // after it let the destruction take effect, and `rig.body` must not be used from here on.
    eng::Object::Destroy(rig.body);
    rig.driver.Step(2);
    EXPECT_FALSE(rig.zone->isPlayerInside) << "a collider gone inside counts as left";
}

TEST(InteractionZone, OnlyThePlayerCounts) {
    ZoneRig<InteractionZone> rig;
    // Has a collider like the player's but not the "Player" tag; 3 s would be enough for the
    // action if it counted.
    auto& other = rig.driver.Spawn("Goblin").AddComponent<eng::SphereCollider>();
    rig.Enter(other);
    rig.driver.Advance(3);
    EXPECT_FALSE(rig.zone->isPlayerInside);
    EXPECT_EQ(rig.actions, 0);
}

TEST(InteractionZone, SwitchedOffAndOnWhileThePlayerStandsInItWaitsForANewEntry) {
    ZoneRig<InteractionZone> rig;
    rig.Enter(*rig.body);
    rig.driver.Advance(1);
    // Switching off forgets who is inside. No new enter callback comes after switching on, so the
    // following 3 s pass without an action until `Enter` is called again.
    rig.zone->SetEnabled(false);
    rig.driver.Advance(2);
    rig.zone->SetEnabled(true);
    EXPECT_FALSE(rig.zone->isPlayerInside);
    rig.driver.Advance(3);
    EXPECT_EQ(rig.actions, 0);
    rig.Enter(*rig.body);
    rig.driver.Advance(2.1f);
    EXPECT_EQ(rig.actions, 1);
}

TEST(AnimationZone, ItsActionCrossFadesThePlayerToItsState) {
    ZoneRig<AnimationZone> rig;
    rig.zone->animationName = "LyingBack";
    // Shortens the wait, so the state must not show at 0.4 s and must show at 0.6 s.
    rig.zone->timeToWait = 0.5f;
    rig.Enter(*rig.body);
    rig.driver.Advance(0.4f);
    EXPECT_FALSE(rig.Playing("LyingBack"));
    rig.driver.Advance(0.2f);
    EXPECT_EQ(rig.actions, 1);
    EXPECT_TRUE(rig.Playing("LyingBack"));
}

TEST(ComboZone, PlaysItsStepsInOrderEachForItsClipAndTheOffset) {
    ZoneRig<ComboZone> rig;
    rig.zone->timeToWait = 0.5f;
    rig.zone->offsetTime = 0.2f;
    // The third step names a state without a clip, to show that it is skipped without breaking the
    // order of the others.
    rig.zone->comboList = {{"Sub_HeroLanding"}, {"Dash"}, {"NoSuchState"}, {"LyingFront"}};
    rig.Enter(*rig.body);
    // Stops on the frame the action fires, so the times below are measured from the start of the
    // combo.
    ASSERT_TRUE(rig.driver.StepUntil([&] { return rig.actions == 1; }, 1));
    EXPECT_TRUE(rig.zone->IsPlaying());
    // Each wait is the clip's length plus the 0.2 offset, so 1.7 means a clip of 1.5 s. The step
    // without a clip waits 0: it does not get the offset either.
    const std::vector<float> waits = {1.7f, 0.5f, 0, 2.2f};
    ASSERT_EQ(rig.zone->comboList.size(), waits.size());
    for (size_t i = 0; i < waits.size(); ++i)
        EXPECT_NEAR(rig.zone->comboList[i].waitTime, waits[i], 1e-5f) << rig.zone->comboList[i].animationName;
    EXPECT_EQ(LogLinesWith(rig.driver, "ComboZone: no animation clip for 'NoSuchState'; the step waits 0"),
              1);

    rig.driver.Step(2);
    EXPECT_TRUE(rig.Playing("Sub_HeroLanding"));
    rig.Leave(*rig.body);  // leaving does not stop it
    // Counted from the combo's start, "Dash" runs from 1.7 to 2.2 and "LyingFront" from 2.2 to
    // 4.4. The checks fall just after each change, at about 1.75, 2.25 and 4.45.
    rig.driver.Advance(1.75f);
    EXPECT_TRUE(rig.Playing("Dash"));
    rig.driver.Advance(0.5f);
    EXPECT_TRUE(rig.Playing("LyingFront")) << "Dash held 0.5 s, the missing step none";
    rig.driver.Advance(2.2f);
    EXPECT_FALSE(rig.zone->IsPlaying());
}

TEST(ComboZone, OneComboAtATime) {
    ZoneRig<ComboZone> rig;
    rig.zone->timeToWait = 0.2f;
    rig.zone->comboList = {{"Sub_HeroLanding"}, {"Sub_HeroLanding"}};
    rig.Enter(*rig.body);
    ASSERT_TRUE(rig.driver.StepUntil([&] { return rig.actions == 1; }, 1));
    // A zone acts once per stay, so the player has to leave and enter again to trigger a second
    // action. That comes after another 0.2 s, while the first combo is still running; the listener
    // still counts it although its combo is skipped.
    rig.Leave(*rig.body);
    rig.driver.Step();
    rig.Enter(*rig.body);
    ASSERT_TRUE(rig.driver.StepUntil([&] { return rig.actions == 2; }, 1));
    EXPECT_EQ(LogLinesWith(rig.driver, "ComboZone: a combo is still playing; this one is skipped"), 1);
    rig.driver.Advance(3.1f);
    EXPECT_FALSE(rig.zone->IsPlaying()) << "the first combo's 3 s, not restarted";
}
