#include <gtest/gtest.h>

#include "Stick.h"
#include "TutorialDone.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Driver.h"
#include "game/TolvaneEngine/Scripts/Actors/InputChannel.h"
#include "game/TolvaneEngine/Scripts/Actors/TolvaneMover.h"
#include "game/combat/HealthSystem.h"
#include "game/combat/IDamageable.h"
#include "game/combat/RES.h"
#include "game/combat/Spawner.h"
#include "game/combat/TargetSystem.h"
#include "game/core/DATA.h"

using eng::testing::Driver;

namespace {

// A stand-in enemy: takes the player's hits through its health.
class TrainingDummy : public eng::Component, public IDamageable {
public:
    void TakeDamage(float damage) override {
        if (auto* health = GetComponent<HealthSystem>()) health->TakeDamage(static_cast<int>(damage));
    }
};

eng::GameObject& SpawnDummy(Driver& driver, eng::Vector3 at, int health) {
    auto& dummy = driver.Spawn("Enemy", at);
    driver.Build([&] {
        dummy.SetTag("Enemy");
        auto& box = dummy.AddComponent<eng::BoxCollider>();
        box.size = {1, 2, 1};
        box.center = {0, 1, 0};
        auto& hp = dummy.AddComponent<HealthSystem>();
        hp.health = hp.maxHealth = health;
        dummy.AddComponent<TrainingDummy>();
    });
    RES::EnemyList()->Add(&dummy);
    if (Spawner::instance) Spawner::instance->EnemySpawned.emplace_back(&dummy);  // as if it made it
    return dummy;
}

// The joystick's stick area covers the screen; the dash button sits at the bottom right.
constexpr eng::Vector2 kDashButton{1110, 170};
constexpr int kDashFinger = 1;
constexpr const char* kRespawnButton = "Canvas/CanvasGameOver/Popup/Button_Respawn";

// "Gameplay 1" reached from the boot scene, with the player standing in it.
eng::GameObject* EnterFirstWorld(Driver& driver) {
    driver.LoadScene("_First");
    if (!driver.StepUntil([] { return eng::SceneManager::GetActiveScene().name() == "Gameplay 1"; }, 10))
        return nullptr;
    FinishTutorial(DATA::d->playerData);  // a new game, before its welcome comes up
    driver.Advance(1);
    return eng::GameObject::FindWithTag("Player");
}

}  // namespace

TEST(PlayerInWorld, WalksDashesFightsAndRespawns) {
    Driver driver;
    eng::GameObject* player = EnterFirstWorld(driver);
    ASSERT_NE(player, nullptr);
    auto* mover = player->GetComponent<TolvaneEngine::TolvaneMover>();
    auto* health = player->GetComponent<HealthSystem>();
    ASSERT_NE(mover, nullptr);
    ASSERT_NE(health, nullptr);
    EXPECT_NEAR(player->transform().position().y, 0, 0.1f) << "stands on the ground";

    // Walk away from the camp at the origin: hold the stick pushed down for a second.
    const eng::Vector3 start = player->transform().position();
    driver.PointerDown(Stick::kCentre);
    driver.PointerDrag(Stick::kCentre + eng::Vector2(0, -60));
    driver.Advance(1);
    driver.PointerUp(Stick::kCentre + eng::Vector2(0, -60));
    driver.Advance(0.3f);
    const eng::Vector3 walked = player->transform().position();
    EXPECT_GT(eng::Distance(start, walked), 1.0f) << "the stick moves the player";
    EXPECT_LT(walked.x - start.x, -0.5f)
        << "down on the stick is down the screen: -x-z in the isometric view";
    EXPECT_LT(walked.z - start.z, -0.5f);

    // Dash: press and release the dash button.
    driver.PointerDown(kDashButton);
    driver.Step(5);
    driver.PointerUp(kDashButton);
    bool dashed = driver.StepUntil([&] { return mover->isDashing; }, 1);
    EXPECT_TRUE(dashed);
    driver.Advance(1);
    EXPECT_FALSE(mover->isDashing);
    EXPECT_FLOAT_EQ(eng::Time::timeScale, 1) << "the dash put the time scale back";

    // Fight: a dummy within reach is targeted and beaten by the combo.
    const eng::Vector3 here = player->transform().position();
    eng::Ref<eng::GameObject> dummy(SpawnDummy(driver, here + eng::Vector3(0, 0, 1.2f), 3));
    auto* targeting = player->GetComponent<TargetSystem>();
    ASSERT_TRUE(driver.StepUntil([&] { return targeting->currentTarget == dummy.get(); }, 1));
    ASSERT_TRUE(
        driver.StepUntil([&] { return !dummy || !dummy->GetComponent<HealthSystem>()->IsAlive(); }, 10))
        << "the combo kills the dummy";
    driver.Advance(1);
    EXPECT_FALSE(dummy) << "a dead enemy is removed";

    // Die, then respawn at home with the developer key; the mover comes back after one second.
    health->TakeDamage(health->maxHealth * 10);
    EXPECT_FALSE(health->IsAlive());
    EXPECT_FALSE(mover->enabled());
    driver.Advance(0.5f);
    driver.TapKey(eng::KeyCode::L);
    EXPECT_NEAR(player->transform().position().x, 0, 0.05f);
    EXPECT_NEAR(player->transform().position().z, -2, 0.05f);
    EXPECT_EQ(health->health, health->maxHealth);
    driver.Advance(0.8f);
    EXPECT_FALSE(mover->enabled()) << "still waiting out the second";
    driver.Advance(0.3f);
    EXPECT_TRUE(mover->enabled());
    EXPECT_TRUE(health->IsAlive());
}

TEST(PlayerInWorld, InputSwitchedOffWhileAimingTheDashLeavesNoAimBehind) {
    struct Case {
        const char* name;
        bool dies;  // else input goes off and on again, as a panel does
    } cases[] = {{"death and respawn", true}, {"input off and on", false}};
    for (const Case& c : cases) {
        Driver driver;
        eng::GameObject* player = EnterFirstWorld(driver);
        ASSERT_NE(player, nullptr) << c.name;
        auto* mover = player->GetComponent<TolvaneEngine::TolvaneMover>();
        auto* health = player->GetComponent<HealthSystem>();
        auto channel = RES::InputChannel();
        int dashes = 0;
        channel->Dash += [&] { ++dashes; };

        // Aim: the dash button held and dragged; the release comes while the button is hidden.
        driver.PointerDown(kDashButton, kDashFinger);
        driver.PointerDrag(kDashButton + eng::Vector2(30, 0), kDashFinger);
        driver.Step(3);
        ASSERT_TRUE(channel->IsDashing) << c.name;
        if (c.dies) {
            health->TakeDamage(health->maxHealth * 10);
            driver.Step(2);
            driver.PointerUp(kDashButton + eng::Vector2(30, 0), kDashFinger);
            driver.Advance(3.5f);
            ASSERT_TRUE(driver.PressButton(kRespawnButton)) << c.name;
            driver.Advance(1.1f);
            ASSERT_TRUE(health->IsAlive()) << c.name;
        } else {
            channel->IsActive = false;
            driver.Step(2);
            driver.PointerUp(kDashButton + eng::Vector2(30, 0), kDashFinger);
            channel->IsActive = true;
            driver.Step(2);
        }
        EXPECT_FALSE(channel->IsDashing) << c.name << ": the aim ended";
        EXPECT_FLOAT_EQ(eng::Time::timeScale, 1) << c.name << ": and its slow motion";

        // The stick walks again, and no dash goes off by itself.
        const eng::Vector3 start = player->transform().position();
        driver.PointerDown(Stick::kCentre);
        driver.PointerDrag(Stick::kCentre + eng::Vector2(0, -60));
        driver.Advance(1);
        driver.PointerUp(Stick::kCentre + eng::Vector2(0, -60));
        EXPECT_GT(eng::Distance(start, player->transform().position()), 1.0f)
            << c.name << ": the stick walks";
        EXPECT_FALSE(driver.StepUntil([&] { return mover->isDashing; }, 3)) << c.name;
        EXPECT_EQ(dashes, 0) << c.name;
    }
}
