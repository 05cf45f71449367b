/*
 * Loads "Gameplay 1" in a test Driver and checks how many soldiers come, which spots they pick,
 * how they strike and chase, and how they return after dying. The fixture fills the player record
 * before the scene loads, so Load has to run before a test looks for the player or a soldier.
 * Tests then put a soldier into a known state through its public fields, place targets around it
 * and step frames until a state or a strike shows.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/assets/Prefabs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/Driver.h"
#include "game/combat/DashLayerPass.h"
#include "game/combat/EnemyAgent.h"
#include "game/combat/HealthSystem.h"
#include "game/combat/IDamageable.h"
#include "game/core/DATA.h"
#include "game/home/SoldierAgent.h"
#include "game/home/SoldierManager.h"

using eng::GameObject;
using eng::Vector3;
using eng::testing::Driver;
using State = SoldierAgent::State;

namespace {

constexpr float kFrame = Driver::kFrame;
// Away from the camp and the node field, on the world's nav mesh.
const Vector3 kPlayerAt{-27, 0, -27};

// Distance over the ground with height left out, so a difference in y does not count: (0, 5, 0) to
// (3, 0, 4) gives 5.
float Flat(Vector3 a, Vector3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// A still "Enemy" without an enemy agent, on the enemies' layer as a goblin is: it counts the
// strikes it takes.
struct Dummy : eng::Component, IDamageable {
    // One entry per strike in the order they land, so the size is the strike count and the values
    // are the damage dealt.
    std::vector<float> strikes;
    void TakeDamage(float damage) override { strikes.push_back(damage); }
};

// "Gameplay 1" past the tutorial with the talent "Soldier" owned at `level`.
struct Soldiers : ::testing::Test {
    // Declared first because the references below are initialised through it; it is also destroyed
    // last.
    Driver driver;
    DATA& data = driver.Spawn<DATA>("DATA");
    PlayerData& record = data.playerData;

    void Load(int level) {
        record.tutorialFinish = true;
        record.tutorialStage = 13;
        // Replaces the whole list, so no other talent is owned. The record is written before the
        // scene loads, which lets the scene start from it.
        record.myShop = {{"Soldier", true, level}};
        driver.LoadScene("Gameplay 1");
        Player().transform().SetPosition(kPlayerAt);
        driver.Step();
    }

    static GameObject& Player() { return *GameObject::FindWithTag("Player"); }
    // Skips soldiers already marked for destruction, which the search can still return. Without
    // this a crew just replaced would be counted along with the new one.
    static std::vector<SoldierAgent*> Live() {
        std::vector<SoldierAgent*> live;
        for (SoldierAgent* soldier : eng::FindObjectsOfType<SoldierAgent>(true))
            if (!soldier->gameObject().IsDestroying()) live.push_back(soldier);
        return live;
    }
    // The one soldier, standing still at its spot.
    SoldierAgent& Standing() {
        // Needs a soldier to exist, so Load must have been given a level of at least 1; front() on
        // an empty list is undefined.
        SoldierAgent& soldier = *Live().front();
        soldier.transform().SetPosition(soldier.targetPosition);
        soldier.state = State::Idle;
        soldier.onMoving = false;
        // The idle wait starts from zero here, so a test can time it from this call.
        soldier.timerIdle = 0;
        return soldier;
    }
    // The one soldier at its spot, looking out for enemies.
    SoldierAgent& OnWatch() {
        // Standing already puts the soldier on its target spot, so Follow begins with no walk left
        // that would delay the search for enemies.
        SoldierAgent& soldier = Standing();
        soldier.state = State::Follow;
        return soldier;
    }

    Dummy& Target(Vector3 at) {
        Dummy* dummy = nullptr;
        driver.Build([&] {
            GameObject& object = driver.Spawn("Dummy", at);
            object.SetTag("Enemy");
            object.SetLayer(DashLayerPass::kEnemyLayer);
            object.AddComponent<eng::SphereCollider>().radius = 0.4f;
            dummy = &object.AddComponent<Dummy>();
        });
        // The pointer is set inside the lambda, so this relies on Build running it before
        // returning.
        return *dummy;
    }
};

}  // namespace

TEST_F(Soldiers, AsManyAsTheTalentsLevelUpToItsMost) {
    Load(2);
    ASSERT_EQ(Live().size(), 2u);
    for (const SoldierAgent* soldier : Live()) {
        const float from = Flat(soldier->transform().position(), kPlayerAt);
        // Spots lie in a ring around the player: 0.8 * 3 = 2.4 to 1.2 * 3 = 3.6 units. The 0.001
        // absorbs float rounding.
        EXPECT_GE(from, 0.8f * 3 - 1e-3f);
        EXPECT_LE(from, 1.2f * 3 + 1e-3f);
    }
    struct Case {
        std::vector<MyShop> owned;
        size_t soldiers;
    } cases[] = {
        {{}, 0},
        {{{"Soldier", true, 0}}, 0},
        {{{"Soldier", true, 3}}, 3},
        {{{"Soldier", true, 9}}, 5},  // the talent's most
    };
    for (const Case& c : cases) {
        record.myShop = c.owned;
        // The crew is rebuilt on top of the one from the case before. Going from level 3 to level
        // 9 must leave 5 soldiers, not 3 + 5 = 8, so the old ones have to go.
        SoldierManager::instance->Inisiasi();
        driver.Step();
        EXPECT_EQ(Live().size(), c.soldiers) << c.owned.size();
    }
    EXPECT_TRUE(driver.LogContains("Soldier talent level 9 is outside 0 to 5; 5 soldiers come"));
}

TEST_F(Soldiers, StandingStillForOneAndAHalfSecondsPicksANewSpot) {
    Load(1);
    SoldierAgent& soldier = Standing();
    const Vector3 spot = soldier.targetPosition;
    const float started = eng::Time::time;
    ASSERT_TRUE(driver.StepUntil([&] { return soldier.targetPosition != spot; }, 2));
    // Accepts from one frame before 1.5 s to three frames after it, as the change is seen at frame
    // ends.
    EXPECT_NEAR(eng::Time::time - started, 1.5f + kFrame, 2 * kFrame) << "the player never moved";
    const float from = Flat(soldier.targetPosition, kPlayerAt);
    EXPECT_GE(from, 2.4f - 1e-3f);
    EXPECT_LE(from, 3.6f + 1e-3f);
}

TEST_F(Soldiers, APlayerMoreThanFourAndAHalfUnitsAwayIsFollowedAtOnce) {
    Load(1);
    // The two gaps lie on either side of the 4.5 limit: 4.4 leaves the soldier idle, 4.6 makes it
    // follow within one step.
    for (float gap : {4.4f, 4.6f}) {
        // Standing again clears the state left by the round before, and the player is then placed
        // relative to the soldier's new position.
        SoldierAgent& soldier = Standing();
        Player().transform().SetPosition(soldier.transform().position() + Vector3(gap, 0, 0));
        driver.Step();
        EXPECT_EQ(soldier.state, gap > 4.5f ? State::Follow : State::Idle) << gap;
    }
}

// A spot drawn inside the camp building cannot be reached: the walk's end counts as the spot.
TEST_F(Soldiers, ASpotOffTheWalkableGroundIsReachedWhereTheWalkEnds) {
    Load(1);
    const Vector3 building = driver.Find("BaseCamp")->transform().Find("Building")->position();
    Player().transform().SetPosition(building + Vector3(0, 0, -2.5f));
    SoldierAgent& soldier = Standing();
    // Soldier and player share the same z and are 3 units apart, below the 4.5 that makes a
    // soldier follow, so the player's distance does not disturb the walk.
    soldier.transform().SetPosition(building + Vector3(3, 0, -2.5f));
    soldier.targetPosition = building;
    soldier.state = State::Follow;
    soldier.onMoving = true;
    driver.Step();
    // Confirms that the first step kept the unreachable spot; with a newly drawn one the rest
    // would prove nothing.
    ASSERT_EQ(soldier.targetPosition, building);
    ASSERT_TRUE(driver.StepUntil([&] { return soldier.state == State::Idle; }, 3)) << "it stands at the wall";
    // Still being farther off than the stopping distance shows that the walk ended short of the
    // spot and was accepted anyway.
    EXPECT_GT(Flat(soldier.transform().position(), building), soldier.agent->stoppingDistance);
    ASSERT_TRUE(driver.StepUntil([&] { return soldier.targetPosition != building; }, 2)) << "and moves on";
}

TEST_F(Soldiers, TwoEnemiesInReachTakeOneStrikeEvery115Seconds) {
    Load(1);
    SoldierAgent& soldier = OnWatch();
    const Vector3 at = soldier.transform().position();
    Dummy& first = Target(at + Vector3(1.2f, 0, 0));
    Dummy& second = Target(at + Vector3(0, 0, 1.2f));
    driver.Advance(5);
    // The two counts are added because the split between the targets is left open. Strikes near 0,
    // 1.15, 2.3, 3.45 and 4.6 s fit into the 5 s; the next, near 5.75 s, does not.
    const size_t struck = first.strikes.size() + second.strikes.size();
    // Strikes at 0 s and then each first frame more than 1.15 s after the last, one enemy a strike.
    EXPECT_EQ(struck, 5u);
    ASSERT_EQ(soldier.AtkDamage, 3) << "the template's damage";
    for (const Dummy* dummy : {&first, &second})
        for (float damage : dummy->strikes) EXPECT_EQ(damage, 3);
}

// The attack clip's end event finishes the strike before the state's own 1 s limit.
TEST_F(Soldiers, TheAttackClipsEndFinishesTheStrike) {
    Load(1);
    SoldierAgent& soldier = OnWatch();
    Target(soldier.transform().position() + Vector3(1.2f, 0, 0));
    ASSERT_TRUE(driver.StepUntil([&] { return soldier.state == State::Attack; }, 1));
    const float struck = eng::Time::time;
    ASSERT_TRUE(driver.StepUntil([&] { return soldier.state != State::Attack; }, 1.5f));
    // 0.95 * 0.8 = 0.76 s, which is short of the state's 1 s limit.
    EXPECT_NEAR(eng::Time::time - struck, 0.95f * 0.8f, 3 * kFrame) << "at 95% of the 0.8 s clip";
    EXPECT_FALSE(soldier.isAttacking);
    // The soldier needs its agent on after a strike to be able to walk again.
    EXPECT_TRUE(soldier.agent->isActiveAndEnabled());
}

TEST_F(Soldiers, AChasedEnemyGoneSendsTheSoldierBackToFollow) {
    Load(1);
    enum class Gone { Inactive, Dead };
    for (Gone how : {Gone::Inactive, Gone::Dead}) {
        SoldierAgent& soldier = OnWatch();
        // At 8 units the enemy is noticed but out of striking reach, so the soldier chases it and
        // stays in Targeting.
        Dummy& enemy = Target(soldier.transform().position() + Vector3(8, 0, 0));
        // A plain Dummy has no health component; the Dead round needs one whose alive flag it can
        // clear.
        auto& health = enemy.gameObject().AddComponent<HealthSystem>();
        driver.Step(3);
        ASSERT_EQ(soldier.state, State::Targeting);
        ASSERT_EQ(soldier.enemyTarget.get(), &enemy.gameObject());
        if (how == Gone::Inactive)
            enemy.gameObject().SetActive(false);
        else
            health.alive = false;
        driver.Step();
        EXPECT_EQ(soldier.state, State::Follow) << (how == Gone::Inactive ? "inactive" : "dead");
        EXPECT_FALSE(soldier.enemyTarget);
        // Removes this round's enemy so that the next round's soldier cannot pick it.
        eng::Object::Destroy(enemy.gameObject());
        driver.Step();
    }
}

TEST_F(Soldiers, AnEnemyAgentTakesTheStrikeAsAHit) {
    Load(1);
    SoldierAgent& soldier = OnWatch();
    GameObject* enemy = nullptr;
    driver.Build([&] {
        enemy = eng::Instantiate("Tarsk Wood", soldier.transform().position() + Vector3(1.5f, 0, 0));
    });
    auto* health = enemy->GetComponent<HealthSystem>();
    ASSERT_TRUE(driver.StepUntil([&] { return soldier.state == State::Attack; }, 1));
    // Read as soon as the Attack state is seen, so the 3 damage must land as the strike starts and
    // not at the clip's end.
    EXPECT_EQ(health->health, health->maxHealth - 3) << "the template's damage";
}

TEST_F(Soldiers, AKilledSoldierReturnsNearThePlayerAfterTenSeconds) {
    Load(1);
    SoldierAgent& soldier = Standing();
    auto& health = *soldier.GetComponent<HealthSystem>();
    health.TakeDamage(health.maxHealth);
    driver.Step();
    EXPECT_EQ(soldier.state, State::Die);
    EXPECT_TRUE(soldier.isRespawning);
    EXPECT_FALSE(soldier.skinnedMeshRenderer->visible);

    // Without a known player the soldier waits; found again, it counts down its 10 s.
    GameObject& player = Player();
    player.SetTag("Untagged");
    // Tag and stored pointer are both cleared; with either one left the soldier could still know
    // its player.
    soldier.player = nullptr;
    // 11 s is longer than the 10 s countdown, so a countdown running without a player would have
    // ended here.
    driver.Advance(11);
    EXPECT_TRUE(soldier.isRespawning);
    player.SetTag("Player");
    // 9.8 s and then 0.5 s more put the return between 9.8 and 10.3 s after the player is found
    // again.
    driver.Advance(9.8f);
    EXPECT_TRUE(soldier.isRespawning);
    driver.Advance(0.5f);
    EXPECT_FALSE(soldier.isRespawning);
    EXPECT_EQ(soldier.state, State::Idle);
    EXPECT_TRUE(soldier.skinnedMeshRenderer->visible);
    EXPECT_EQ(health.health, health.maxHealth);
    EXPECT_TRUE(health.alive);
    EXPECT_LE(Flat(soldier.transform().position(), kPlayerAt), 3.6f + 1e-3f);
}
