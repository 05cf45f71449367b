/*
 * Plays the joystick's part against a fully assembled player: input goes through the shared
 * InputChannel, the driver steps the game, and the results are read back from the body, the
 * animator, the physics layer table and the clock. Fixture tests inherit one PlayerRig, while the
 * two MoverDash tests build a new rig for each case so that no aim or burst carries over. A dash
 * needs its calls in order: prepare, aim with the stick, release. Time scale, fixed step and
 * ignored layer pairs are global, so many checks ask whether they come back after a dash ends or
 * is broken off.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>

#include <glm/geometric.hpp>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/Prefabs.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/PauseOwner.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Driver.h"
#include "game/TolvaneEngine/Scripts/Actors/AlwaysEnableInteraction.h"
#include "game/TolvaneEngine/Scripts/Actors/HumanoidAnimationManager.h"
#include "game/TolvaneEngine/Scripts/Actors/InputChannel.h"
#include "game/TolvaneEngine/Scripts/Actors/TolvaneMover.h"
#include "game/combat/AttackSystem.h"
#include "game/combat/HealthSystem.h"
#include "game/combat/Hitbox.h"
#include "game/combat/RES.h"

using TolvaneEngine::HumanoidAnimationManager;
using TolvaneEngine::InputChannel;
using TolvaneEngine::TolvaneMover;

namespace {

// The player's layer and the layers a dash passes through, as the project settings number them.
constexpr int kPlayerLayer = 11;
constexpr std::array<int, 3> kDashThroughLayers{10, 6, 9};

// A panel that pauses play, as the level-up or pause panel does.
class PausePanel : public eng::Component {};

// The player's animator and the humanoid animation manager driving it by the controller's names.
HumanoidAnimationManager& AddHumanoidAnimation(eng::GameObject& go) {
    // The manager gets its animator and three parameter names by hand here. Tests read the same
    // parameters back through the Animator, so a name changed here must change in their GetFloat
    // and GetInteger calls too.
    auto& animator = go.AddComponent<eng::Animator>();
    animator.SetRuntimeAnimatorController(
        eng::Resources::Load<eng::AnimatorController>("Animation/Controllers/Player"));
    auto& animation = go.AddComponent<HumanoidAnimationManager>();
    animation._animator = animator;
    animation._moveName = "Move";
    animation._interactionName = "Interaction";
    animation._interactionSpeedName = "InteractionSpeed";
    return animation;
}

// The player as its prefab assembles it: body, capsule, animator, health and mover, with the
// dash indicator as its fifth child. Input is switched on as the joystick does when it wakes.
struct PlayerRig {
    // The members' default initializers run before this body, so the pointers set inside Build are
    // not reset to null afterwards. The driver is declared first: it exists before the RES assets
    // are fetched and, as members are destroyed in reverse order, it outlives the rig's shared
    // pointers to them.
    PlayerRig() {
        driver.Build([this] {
            auto& go = eng::GameObject::Create("Player");
            go.SetTag("Player");
            go.SetLayer(kPlayerLayer);
            // The rig never assigns mover->dashIndicator, yet the wake test expects it to be set
            // to the last of these children, so keep their number and order.
            for (const char* child : {"Model", "FirePoint", "DamageFeedback", "Shadow", "DashIndicator"})
                eng::GameObject::Create(child, &go.transform());
            body = &go.AddComponent<eng::Rigidbody>();
            // Without gravity the vertical speed stays where a test puts it. The falling test
            // switches gravity back on for itself.
            body->useGravity = false;
            go.AddComponent<eng::CapsuleCollider>();
            animation = &AddHumanoidAnimation(go);
            animator = go.GetComponent<eng::Animator>();
            health = &go.AddComponent<HealthSystem>();
            // The death and respawn tests go on reading the mover and health after a fatal hit, so
            // the player object has to outlive it.
            health->destroyOnDeath = false;
            mover = &go.AddComponent<TolvaneMover>();
            mover->_rbd = body;
            mover->_humanoidAnimationManager = animation;
            player = &go;
        });
        // A channel starts inactive, and while it is inactive the player neither moves nor cools
        // down, so this has to come before a test's first input.
        channel->IsActive = true;
        driver.Step();
    }

    eng::Vector3 Position() const { return player->transform().position(); }
    // True only when all three pairs are ignored. It is not the opposite of AnyDashLayerIgnored:
    // with one pair left over, this is false and the other is true. Tests therefore expect this
    // one during a burst and the other to be false afterwards, which catches both a partial switch
    // and a partial restore.
    bool DashLayersIgnored() const {
        return std::ranges::all_of(kDashThroughLayers, [](int layer) {
            return eng::Physics::GetIgnoreLayerCollision(kPlayerLayer, layer);
        });
    }
    bool AnyDashLayerIgnored() const {
        return std::ranges::any_of(kDashThroughLayers, [](int layer) {
            return eng::Physics::GetIgnoreLayerCollision(kPlayerLayer, layer);
        });
    }
    // Press the dash button, aim, then release it as the joystick does: a zero stick, then the dash.
    void Aim(eng::Vector2 direction = {0, 1}) {
        channel->OnPrepareDash();
        channel->OnJoystickUpdated(direction);
        driver.Step(2);
    }
    // The zero stick comes first, so the dash has to go by the facing that aiming left behind and
    // not by the current stick. After Aim({1, 0}) the burst must still run along +x.
    void Release() {
        channel->OnJoystickUpdated({0, 0});
        channel->OnDash();
    }

    eng::testing::Driver driver;
    std::shared_ptr<InputChannel> channel = RES::InputChannel();
    std::shared_ptr<PlayerSO> sheet = RES::PlayerData();
    eng::GameObject* player = nullptr;
    eng::Rigidbody* body = nullptr;
    eng::Animator* animator = nullptr;
    HumanoidAnimationManager* animation = nullptr;
    HealthSystem* health = nullptr;
    TolvaneMover* mover = nullptr;
};

class Mover : public ::testing::Test, protected PlayerRig {};

TEST_F(Mover, WakesWithTheSheetTheHealthAndAHiddenIndicator) {
    // Compared with the sheet and not with literals, so retuning the asset does not break the
    // test.
    EXPECT_EQ(mover->dashCooldown, sheet->swiftDash);
    EXPECT_FLOAT_EQ(mover->speedMultipler, sheet->moveSpeed);
    EXPECT_EQ(health->maxHealth, sheet->maxHealth);
    ASSERT_TRUE(mover->dashIndicator);
    EXPECT_EQ(mover->dashIndicator->name(), "DashIndicator");
    EXPECT_FALSE(mover->dashIndicator->activeSelf());
    EXPECT_TRUE(channel->DashReady);
}

TEST_F(Mover, StickValuesBecomeVelocityAndFacing) {
    // Full stick speed is 10 times the multiplier, so 0.45 gives the 4.5 used below. Stick (3, 4)
    // has length 5, is cut to (0.6, 0.8) and must yield a velocity of 2.7 along x and 3.6 along z:
    // the stick's y drives the world's z.
    mover->speedMultipler = 0.45f;
    struct Case {
        eng::Vector2 stick;
        bool canMove;
        eng::Vector2 accepted;
    } cases[] = {
        {{0.6f, 0.8f}, true, {0.6f, 0.8f}},
        {{3, 4}, true, {0.6f, 0.8f}},  // longer than 1: normalised
        {{0, -1}, true, {0, -1}},
        {{0.6f, 0.8f}, false, {0, 0}},  // held by a combo or dead: stands
    };
    for (auto [stick, canMove, accepted] : cases) {
        // Set before the stick value is sent, so that the value is judged under this case's
        // permission.
        mover->canMove = canMove;
        channel->OnJoystickUpdated(stick);
        driver.Advance(0.1f);
        std::string label = "stick (" + std::to_string(stick.x) + ", " + std::to_string(stick.y) + ")";
        EXPECT_NEAR(mover->lastMoveDir.x, accepted.x, 1e-5) << label;
        EXPECT_NEAR(mover->lastMoveDir.y, accepted.y, 1e-5) << label;
        EXPECT_NEAR(body->velocity().x, accepted.x * 4.5f, 1e-4) << label;
        EXPECT_NEAR(body->velocity().z, accepted.y * 4.5f, 1e-4) << label;
        EXPECT_NEAR(animator->GetFloat("Move"), glm::length(accepted), 1e-5) << label;
        // A held player has the direction (0, 0), which gives no facing to compare with.
        if (canMove) {
            eng::Vector3 forward = player->transform().forward();
            EXPECT_NEAR(forward.x, accepted.x, 1e-4) << label;
            EXPECT_NEAR(forward.z, accepted.y, 1e-4) << label;
        }
    }
}

TEST_F(Mover, IsometricInputTurnsFortyFiveDegrees) {
    mover->isometric = true;
    mover->speedMultipler = 1;
    channel->OnJoystickUpdated({0, 1});
    driver.Advance(0.1f);
    // Speed is 10 x 1. A stick pushed straight up is turned halfway between +x and +z, so each
    // axis gets 10 x 0.7071.
    EXPECT_NEAR(body->velocity().x, 7.071068f, 1e-3);
    EXPECT_NEAR(body->velocity().z, 7.071068f, 1e-3);
}

TEST_F(Mover, WalkingKeepsTheFallingSpeed) {
    body->useGravity = true;
    // Walking must write only the horizontal part of the velocity. If it also wrote y, the -5
    // would be lost. Two steps of 0.02 s leave room for up to 0.5 of extra fall, hence the window
    // between -5 and -5.5.
    body->SetVelocity({0, -5, 0});
    channel->OnJoystickUpdated({1, 0});
    driver.Step(1, 0.02f);
    driver.Step(1, 0.02f);
    float vertical = body->velocity().y;
    EXPECT_LT(vertical, -5.0f) << "gravity still pulls while walking";
    EXPECT_GT(vertical, -5.5f);
    EXPECT_NEAR(body->velocity().x, 10 * mover->speedMultipler, 1e-4);
}

// The limit lies above 0.044 and no higher than 0.05 of stick length, so slight joystick drift
// still counts as standing. The negative y shows that the direction does not matter. No frame runs
// between the input and the question, so the answer has to follow the channel call at once.
TEST_F(Mover, InteractsOnlyWhileStandingStill) {
    struct Case {
        eng::Vector2 stick;
        bool interactable;
    } cases[] = {
        {{0, 0}, true}, {{0.04f, 0}, true}, {{0, -0.044f}, true}, {{0.05f, 0}, false}, {{0.6f, 0.8f}, false},
    };
    for (auto [stick, interactable] : cases) {
        channel->OnJoystickUpdated(stick);
        EXPECT_EQ(mover->IsInteractable(), interactable) << "stick x " << stick.x << " y " << stick.y;
    }
    // First a walking stick, then the hold, then the same stick again: the last call must be
    // refused and leave the player standing, although the direction before it was a real one.
    channel->OnJoystickUpdated({0.6f, 0.8f});
    mover->canMove = false;
    channel->OnJoystickUpdated({0.6f, 0.8f});
    EXPECT_TRUE(mover->IsInteractable()) << "a held player stands still";
    EXPECT_TRUE(TolvaneEngine::AlwaysEnableInteraction().IsInteractable());
}

TEST_F(Mover, InactiveInputNeitherMovesNorCoolsDown) {
    // One second of inactive time would use up this timer completely, so an unchanged 1 proves
    // that the cooldown stood still.
    mover->dashTimer = 1;
    channel->OnJoystickUpdated({1, 0});
    channel->IsActive = false;
    eng::Vector3 start = Position();
    driver.Advance(1);
    EXPECT_EQ(mover->dashTimer, 1);
    EXPECT_NEAR(Position().x, start.x, 1e-4);
    // The stick value is not sent again. The player moves off on the direction received before the
    // channel went inactive, and half a second takes the timer from 1 to 0.5.
    channel->IsActive = true;
    driver.Advance(0.5f);
    EXPECT_NEAR(mover->dashTimer, 0.5f, 0.02f);
    EXPECT_GT(Position().x, start.x);
}

TEST_F(Mover, DeveloperKeyReloadsTheSheetOnly) {
    // The mover holds its own copies of these two values. The reload puts the sheet's 999 back to
    // 35 but must not overwrite the copies.
    mover->dashCooldown = 7;
    mover->speedMultipler = 0.3f;
    sheet->maxHealth = 999;
    driver.TapKey(eng::KeyCode::R);
    EXPECT_EQ(sheet->maxHealth, 35);
    EXPECT_EQ(mover->dashCooldown, 7);
    EXPECT_FLOAT_EQ(mover->speedMultipler, 0.3f);
}

TEST_F(Mover, AimingSlowsTimeAndTurnsWithoutMoving) {
    eng::Vector3 start = Position();
    channel->OnPrepareDash();
    // The fixed step shrinks with the time scale, 0.02 x 0.25 = 0.005, so physics keeps as many
    // steps per real second in slow motion as at normal speed.
    EXPECT_EQ(eng::Time::timeScale, 0.25f);
    EXPECT_EQ(eng::Time::fixedDeltaTime, 0.005f);
    channel->OnJoystickUpdated({1, 0});
    driver.Advance(0.5f);
    EXPECT_TRUE(mover->dashIndicator->activeSelf());
    EXPECT_NEAR(player->transform().forward().x, 1, 1e-4);
    EXPECT_NEAR(eng::Distance(Position(), start), 0, 1e-4);

    // Time has to be normal as soon as the release returns, before any frame runs. The indicator
    // is given two steps to disappear.
    Release();
    EXPECT_EQ(eng::Time::timeScale, 1);
    EXPECT_EQ(eng::Time::fixedDeltaTime, 0.02f);
    driver.Step(2);
    EXPECT_FALSE(mover->dashIndicator->activeSelf());
}

TEST_F(Mover, AimingStopsAWalkingPlayerAndKeepsItsFall) {
    channel->OnJoystickUpdated({1, 0});
    driver.Advance(0.2f);
    ASSERT_NEAR(body->velocity().x, 10 * mover->speedMultipler, 1e-4);
    // Keeps the walking speed along x and adds a fall, so the aim has something to stop and
    // something to leave alone. With gravity off, y must still read -3 at the end.
    body->SetVelocity({body->velocity().x, -3, 0});
    const eng::Vector3 start = Position();

    channel->OnPrepareDash();
    channel->OnJoystickUpdated({0, 1});
    driver.Advance(1);  // a quarter second of slowed game time

    EXPECT_NEAR(Position().x, start.x, 1e-5);
    EXPECT_NEAR(Position().z, start.z, 1e-5);
    EXPECT_EQ(body->velocity().x, 0);
    EXPECT_EQ(body->velocity().z, 0);
    EXPECT_FLOAT_EQ(body->velocity().y, -3) << "the vertical speed is the body's own";
    EXPECT_NEAR(player->transform().forward().z, 1, 1e-4) << "aiming still turns the player";
}

TEST_F(Mover, DashBurstsForwardFor300MillisecondsThenCoolsDown) {
    sheet->shadowStepDamage = 2.5f;
    Aim({1, 0});
    Release();
    // Everything down to the timer check is expected straight after the release with no step
    // between: the burst flag, the layer pairs, the damage copied from the sheet, and a cooldown
    // that starts with the burst and not at its end.
    EXPECT_TRUE(mover->isDashing);
    EXPECT_TRUE(DashLayersIgnored());
    EXPECT_FLOAT_EQ(sheet->currentShadowStepDamage, 2.5f);
    EXPECT_EQ(mover->dashTimer, mover->dashCooldown);
    driver.Step();
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo().IsName("Dash") ||
                animator->GetCurrentAnimatorStateInfo().IsName("Dash"));

    // The step above took 20 ms, so this reaches 280 ms and the next advance 320 ms, one check on
    // either side of the 300 ms limit.
    driver.Advance(0.26f);
    EXPECT_TRUE(mover->isDashing) << "still bursting at 280 ms";
    EXPECT_TRUE(DashLayersIgnored());
    driver.Advance(0.04f);
    EXPECT_FALSE(mover->isDashing) << "over after 300 ms";
    EXPECT_FALSE(AnyDashLayerIgnored());
    float pushed = Position().x;
    EXPECT_GT(pushed, 15) << "the impulse carried the player along the aimed facing";
    EXPECT_NEAR(Position().z, 0, 1e-3);
    // The player must stop with the burst and not glide on: a further 0.2 s may add no more than
    // half a unit to the 15 or more already covered.
    driver.Advance(0.2f);
    EXPECT_NEAR(Position().x, pushed, 0.5f) << "stops once the burst is over";

    // Cooling down: the button shows the time left and a new aim is refused.
    EXPECT_FALSE(channel->DashReady);
    // By now 0.52 s have passed since the release, and 1.6 s more make 2.12 s. With over 1 s left
    // here, the test holds for a cooldown between about 1.52 and 2.12 s; retuning it beyond that
    // means changing the waits.
    EXPECT_GT(channel->DashTimer, 1);
    channel->OnPrepareDash();
    EXPECT_FALSE(channel->IsDashing);
    EXPECT_EQ(eng::Time::timeScale, 1);
    driver.Advance(1.6f);
    EXPECT_TRUE(channel->DashReady) << "ready after the cooldown of " << mover->dashCooldown << " s";
    EXPECT_EQ(channel->DashTimer, 0);
}

TEST_F(Mover, MeleeDashCarriesAHitboxRangedOnlyPushes) {
    eng::Prefabs::Register("Mover Hitbox", [](eng::GameObject& root) {
        root.AddComponent<eng::BoxCollider>().isTrigger = true;
        root.AddComponent<Hitbox>();
    });
    player->AddComponent<AttackSystem>();
    auto weapon = std::make_shared<WeaponSO>();
    weapon->projectile = "Mover Hitbox";
    // Differs from the talent damage of 12 set below, so the hitbox check can tell which of the
    // two numbers was used.
    weapon->damage = 7;
    sheet->weapon = weapon;
    sheet->talentDamage = 12;
    // No cooldown, since the ranged pass aims right after the melee pass and would otherwise be
    // refused.
    mover->dashCooldown = 0;
    for (auto type : {WeaponSO::WeaponType::Melee, WeaponSO::WeaponType::Ranged}) {
        bool melee = type == WeaponSO::WeaponType::Melee;
        weapon->weaponType = type;
        // Back to the origin, so that the distance check measures this dash alone and not the sum
        // of both.
        player->transform().SetPosition({0, 0, 0});
        Aim();
        Release();
        ASSERT_TRUE(mover->isDashing) << (melee ? "melee" : "ranged");
        EXPECT_TRUE(DashLayersIgnored());
        Hitbox* hit = player->GetComponentInChildren<Hitbox>();
        // A hitbox must exist exactly when the weapon is melee, so the ranged pass expects null
        // here and skips the block below.
        ASSERT_EQ(hit != nullptr, melee);
        if (hit) {
            EXPECT_EQ(hit->damage, 12) << "the sheet's talent damage, not the asset's";
            EXPECT_FALSE(hit->critical);
            EXPECT_EQ(hit->transform().parent(), &player->transform());
        }
        driver.Advance(0.15f);
        EXPECT_EQ(player->GetComponentInChildren<Hitbox>(), nullptr) << "the hit lasts 0.1 s";
        driver.Advance(0.2f);
        EXPECT_GT(Position().z, 15) << (melee ? "melee" : "ranged") << " dash still pushes";
        EXPECT_FALSE(AnyDashLayerIgnored());
    }
}

TEST_F(Mover, DashPutsBackOnlyTheLayerPairsItSwitched) {
    // One of the three pairs is ignored beforehand. A dash that simply cleared all its pairs at
    // the end would make layer 6 collide again, so it has to remember which ones it changed.
    // AnyDashLayerIgnored cannot be used for the final check, because pair 6 rightly stays
    // ignored.
    eng::Physics::IgnoreLayerCollision(kPlayerLayer, 6, true);
    Aim();
    Release();
    driver.Advance(0.4f);
    EXPECT_TRUE(eng::Physics::GetIgnoreLayerCollision(kPlayerLayer, 6)) << "ignored before the dash";
    EXPECT_FALSE(eng::Physics::GetIgnoreLayerCollision(kPlayerLayer, 10));
    EXPECT_FALSE(eng::Physics::GetIgnoreLayerCollision(kPlayerLayer, 9));
}

TEST_F(Mover, ReleaseWhileDownRestoresTimeWithoutDashing) {
    Aim();
    // Health is written directly, without TakeDamage, and the button is still held at that moment.
    // Letting go must then end the slow motion but start neither a burst nor a layer switch.
    health->health = 0;
    driver.Step();
    Release();
    EXPECT_EQ(eng::Time::timeScale, 1);
    EXPECT_EQ(eng::Time::fixedDeltaTime, 0.02f);
    EXPECT_FALSE(mover->isDashing);
    EXPECT_FALSE(AnyDashLayerIgnored());
}

// A pause panel opened while aiming and the aim's slow motion each hold their own request:
// whichever ends first, the other still rules, and play runs again only when both are over.
TEST(MoverDash, APauseOpenedWhileAimingOutlastsTheDashAndTheAimOutlastsThePause) {
    struct Case {
        const char* name;
        bool dashEndsFirst;
        float timeScaleBetween;
    } cases[] = {{"the dash ends under the pause", true, 0}, {"the pause closes mid-aim", false, 0.25f}};
    for (const Case& c : cases) {
        PlayerRig t;
        // The panel does nothing itself; it is the owner under which the pause is requested, and
        // the same object has to be passed to Release.
        auto& pause = t.driver.Spawn<PausePanel>("PausePanel");
        t.Aim();
        eng::PauseOwner::Request(pause, 0);
        ASSERT_EQ(eng::Time::timeScale, 0) << c.name;
        if (c.dashEndsFirst)
            t.Release();
        else
            eng::PauseOwner::Release(pause);
        // With 0.25 and 0 both requested, 0 applies. Ending the dash first leaves the pause's 0,
        // and closing the pause first leaves the aim's 0.25. The check is repeated after half a
        // second to show that later frames do not overwrite the value.
        EXPECT_EQ(eng::Time::timeScale, c.timeScaleBetween) << c.name;
        t.driver.Advance(0.5f);
        EXPECT_EQ(eng::Time::timeScale, c.timeScaleBetween) << c.name;
        if (c.dashEndsFirst)
            eng::PauseOwner::Release(pause);
        else
            t.Release();
        EXPECT_EQ(eng::Time::timeScale, 1) << c.name;
        EXPECT_EQ(eng::Time::fixedDeltaTime, 0.02f) << c.name;
    }
}

// Death, a disabled mover and a scene change, each while aiming and while bursting: time,
// the fixed step and the layer pairs are all back at once.
TEST(MoverDash, RestoresEverythingWhenInterrupted) {
    eng::SceneManager::Register("Mover Empty", 90, [](eng::Scene&) {});
    struct Case {
        const char* name;
        std::function<void(PlayerRig&)> interrupt;
    } cases[] = {
        {"death", [](PlayerRig& t) { t.health->TakeDamage(1000); }},
        {"disabled", [](PlayerRig& t) { t.mover->SetEnabled(false); }},
        {"destroyed", [](PlayerRig& t) { eng::Object::Destroy(t.player); }},
        {"scene change", [](PlayerRig&) { eng::SceneManager::LoadScene("Mover Empty"); }},
    };
    // Four interruptions in two phases make eight runs, each with its own rig.
    for (bool bursting : {false, true}) {
        for (const auto& c : cases) {
            PlayerRig t;
            t.Aim();
            if (bursting) t.Release();
            // Confirms the phase before breaking it off: a burst has the pairs ignored and normal
            // time, an aim has slow time and the pairs not yet switched. Without this, a dash that
            // never began would pass the checks below.
            ASSERT_EQ(bursting, t.DashLayersIgnored());
            ASSERT_EQ(bursting ? 1 : 0.25f, eng::Time::timeScale);
            c.interrupt(t);
            // From here on only global state is read. In the destroyed case the player is gone, so
            // the rig's pointers to it and its components must not be used.
            t.driver.Step();
            std::string label = std::string(c.name) + (bursting ? " mid-burst" : " mid-aim");
            EXPECT_EQ(eng::Time::timeScale, 1) << label;
            EXPECT_EQ(eng::Time::fixedDeltaTime, 0.02f) << label;
            EXPECT_FALSE(t.AnyDashLayerIgnored()) << label;
            // Runs well past the 300 ms of a burst, so anything still pending from the interrupted
            // dash would show by changing the layers or the time scale again.
            t.driver.Advance(0.5f);
            EXPECT_FALSE(t.AnyDashLayerIgnored()) << label;
            EXPECT_EQ(eng::Time::timeScale, 1) << label;
        }
    }
}

TEST_F(Mover, RespawnedPlayerDashesAgain) {
    Aim();
    Release();
    // Dies in the middle of the burst, so the normal end of the dash is never reached and the
    // burst flag has to be cleared by the interruption itself.
    health->TakeDamage(1000);
    driver.Step();
    EXPECT_FALSE(mover->enabled());
    EXPECT_FALSE(mover->isDashing);
    health->Respawn();
    driver.Advance(1.1f);
    ASSERT_TRUE(mover->enabled());
    // The dash before death had started its cooldown, so the button must first become ready again.
    // The second dash then shows that nothing left over from the broken one blocks the flag or the
    // layer switch.
    driver.Advance(2.1f);
    ASSERT_TRUE(channel->DashReady);
    Aim();
    Release();
    EXPECT_TRUE(mover->isDashing);
    EXPECT_TRUE(DashLayersIgnored());
}

TEST(HumanoidAnimationManager, DrivesTheControllerParameters) {
    eng::testing::Driver driver;
    eng::Animator* animator = nullptr;
    HumanoidAnimationManager* animation = nullptr;
    driver.Build([&] {
        auto& go = eng::GameObject::Create("Worker");
        animation = &AddHumanoidAnimation(go);
        animator = go.GetComponent<eng::Animator>();
    });
    // The vector overload writes the length of the direction, here sqrt(0.36 + 0.64) = 1, while
    // the number overload writes its value unchanged.
    animation->PlayMove(eng::Vector2(0.6f, 0.8f));
    EXPECT_FLOAT_EQ(animator->GetFloat("Move"), 1);
    animation->PlayMove(0.25f);
    EXPECT_FLOAT_EQ(animator->GetFloat("Move"), 0.25f);

    animation->PlayInteraction(2, 0.5f);
    EXPECT_EQ(animator->GetInteger("Interaction"), 2);
    EXPECT_FLOAT_EQ(animator->GetFloat("InteractionSpeed"), 0.5f);
    // Ten steps leave room for the controller's transition into the state. Parameters can be read
    // back at once, but states only after stepping.
    driver.Step(10);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Interact"));
    animation->StopInteraction();
    // Idle is written as -1.
    EXPECT_EQ(animator->GetInteger("Interaction"), -1);
    driver.Step(10);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Locomotive"));

    // With 0 as the second argument the state is current after a single step. No call ends the
    // landing: the controller has to leave the state by itself within 1.7 s.
    animation->PlayAnimation("Sub_HeroLanding", 0);
    driver.Step();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Sub_HeroLanding"));
    driver.Advance(1.7f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Locomotive"))
        << "landing returns to locomotion";
}

}  // namespace
