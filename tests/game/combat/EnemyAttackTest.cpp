/*
 * Checks what enemy attacks put into the world and when: shots, hitboxes, meteor cubes and
 * summoned copies. Many tests call DoAttack or DoCast on a template's own component instead of
 * waiting for the enemy to decide, then count objects by their "(Clone)" names over small steps.
 * The player often stands at kAway so that the enemy's own behaviour adds nothing to the counts.
 * Two things reach beyond a single enemy: the layer rule that running dashes share through
 * DashLayerPass, and the player's sheet, which tests put back after use.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EnemyRig.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Prefabs.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneManager.h"
#include "game/combat/DashAttack.h"
#include "game/combat/DashLayerPass.h"
#include "game/combat/EnemyAgent.h"
#include "game/combat/EnemyAttacker.h"
#include "game/combat/FireProjectile.h"
#include "game/combat/HealthSystem.h"
#include "game/combat/MeteorAttack.h"
#include "game/combat/NormalAttack.h"
#include "game/combat/ProjectileMover.h"
#include "game/combat/RES.h"
#include "game/combat/SpinAttack.h"
#include "game/combat/SpreadProjectiles.h"
#include "game/combat/SummonCast.h"

using eng::Vector3;

namespace {

// Steps of one millisecond let appearance times be checked to about two; the default step would be
// too coarse to rely on.
constexpr float kMs = 0.001f;
const Vector3 kAway{20, 0, 30};  // where the player stands when the enemy should not notice it

// The times (s after `from`) at which the number of objects named `name` went up, over `seconds`.
std::vector<float> AppearanceTimes(EnemyRig& rig, const std::string& name, float seconds, float step = kMs) {
    std::vector<float> times;
    const float from = eng::Time::unscaledTime;
    // Objects already there are not reported. A burst's first shot, fired inside DoAttack, is
    // therefore missing from the result.
    int seen = rig.Count(name);
    while (eng::Time::unscaledTime - from < seconds) {
        rig.driver.Step(1, step);
        const int now = rig.Count(name);
        // Adds one time per new object, so two that appear in the same step give two equal
        // entries. An object that goes in the step another comes cancels it out and is not seen.
        for (int i = seen; i < now; ++i) times.push_back(eng::Time::unscaledTime - from);
        // Follows the count down as well, so 1, 0, 1 still reports the second appearance.
        seen = now;
    }
    return times;
}

// True while objects on the enemy layer pass through each other, which is the rule a dash switches
// on.
bool Layer10Passes() {
    return eng::Physics::GetIgnoreLayerCollision(DashLayerPass::kEnemyLayer, DashLayerPass::kEnemyLayer);
}

}  // namespace

// Shot i is fired while i < ammo, so 2.5 gives the shots 0, 1 and 2, the same as 3. With ammo 1
// the burst is just the first shot, and without burst the ammo does not matter.
TEST(FireProjectile, ABurstFiresWhileTheShotIndexIsBelowItsAmmo) {
    struct Case {
        bool burst;
        float ammo;
        std::vector<float> later;  // s after the attack, the first shot coming with it
    } cases[] = {
        {true, 3, {0.2f, 0.4f}},
        {true, 2.5f, {0.2f, 0.4f}},
        {true, 1, {}},
        {false, 3, {}},
    };
    for (const Case& c : cases) {
        EnemyRig rig(kAway);
        EnemyAgent& enemy = rig.Enemy("Copper", {-20, 0, 0});
        auto* shooter = enemy.GetComponent<FireProjectile>();
        shooter->isBurst = c.burst;
        shooter->ammo = c.ammo;
        rig.driver.Advance(1.1f);  // an attack a second at most, counted from the start
        shooter->DoAttack(1);
        // Counted before any step, so the first shot has to come from the DoAttack call itself.
        EXPECT_EQ(rig.Count("Enemy Shot(Clone)"), 1) << "ammo " << c.ammo;
        const std::vector<float> later = AppearanceTimes(rig, "Enemy Shot(Clone)", 0.6f);
        // Must stop the test on failure, because the loop below reads c.later at the same index.
        ASSERT_EQ(later.size(), c.later.size()) << "ammo " << c.ammo << ", burst " << c.burst;
        for (size_t i = 0; i < later.size(); ++i)
            EXPECT_NEAR(later[i], c.later[i], 2 * kMs) << "ammo " << c.ammo;
    }
}

// The attacks come 0 s, 0.9 s and 1.05 s after the first. The last one fires although it follows
// the ignored one by only 0.15 s, so an ignored attack must not restart the wait.
TEST(FireProjectile, ASecondAttackWithinASecondIsIgnored) {
    EnemyRig rig(kAway);
    EnemyAgent& enemy = rig.Enemy("Copper", {-20, 0, 0});
    auto* shooter = enemy.GetComponent<FireProjectile>();
    rig.driver.Advance(1.1f);
    shooter->DoAttack(1);
    rig.driver.Advance(0.9f);
    shooter->DoAttack(1);
    EXPECT_EQ(rig.Count("Enemy Shot(Clone)"), 1) << "0.9 s after the first attack";
    rig.driver.Advance(0.15f);
    shooter->DoAttack(1);
    EXPECT_EQ(rig.Count("Enemy Shot(Clone)"), 2) << "a second later";

    eng::GameObject* shot = eng::GameObject::Find("Enemy Shot(Clone)");
    ASSERT_TRUE(shot);
    // These shots fly at 1.25 times the component's speed, while those of SpreadProjectiles fly at
    // exactly its speed.
    EXPECT_FLOAT_EQ(shot->GetComponent<ProjectileMover>()->speed, shooter->speed * 1.25f);
    EXPECT_TRUE(shot->GetComponent<eng::SphereCollider>()->enabled());
    // The shot has to know which enemy fired it, since a counter hit falls on that enemy.
    EXPECT_EQ(shot->GetComponent<EnemyAttacker>()->agent.get(), &enemy);
}

TEST(SpreadProjectiles, OneShotPerMuzzleAtItsSpeedWithASmallBall) {
    EnemyRig rig(kAway);
    EnemyAgent& enemy = rig.Enemy("Coral", {-20, 0, 0});
    auto* spread = enemy.GetComponent<SpreadProjectiles>();
    rig.driver.Advance(1.1f);
    spread->DoAttack(1);
    EXPECT_EQ(rig.Count("Enemy Shot(Clone)"), 5) << "the coral enemy fans five";
    // Nothing else in the rig has fired, so the loop covers just the five shots of the fan.
    for (ProjectileMover* flight : eng::FindObjectsOfType<ProjectileMover>()) {
        EXPECT_FLOAT_EQ(flight->speed, spread->speed);
        EXPECT_FLOAT_EQ(flight->GetComponent<eng::SphereCollider>()->radius, 0.15f);
    }
    // No time has passed since the first fan, so a count of 5 instead of 10 shows that the call
    // was dropped.
    spread->DoAttack(1);
    EXPECT_EQ(rig.Count("Enemy Shot(Clone)"), 5) << "again within a second: ignored";
}

// The target is fixed when the cast begins. The player who leaves at 0.5 s is 3 units off when the
// cube appears at 1.3 s and loses nothing, so the cube must not follow.
TEST(MeteorAttack, TheCubeFallsOnWhereThePlayerStoodWhenTheCastBegan) {
    struct Case {
        std::string name;
        bool stays;
        int lost;
    } cases[] = {{"a player who stays is hit", true, 4}, {"a player who walked off is not", false, 0}};
    for (const Case& c : cases) {
        EnemyRig rig({20, 0, 0});
        EnemyAgent& enemy = rig.Enemy("Obsidian", {-20, 0, 0});  // far: it does not chase
        rig.Settle();                                            // it knows where the player is
        const int full = rig.playerHealth->health;
        enemy.GetComponent<MeteorAttack>()->DoCast();
        EXPECT_EQ(rig.Count("Meteor Hint(Clone)"), 1);
        rig.driver.Advance(0.5f, kMs * 10);
        if (!c.stays) rig.PutPlayer({23, 0, 0});
        // The watch begins 0.5 s into the cast, so the cube is seen about 0.8 s into it and the
        // 0.5 is added back below. The tolerance is one step of 10 ms and a little more.
        const std::vector<float> cube = AppearanceTimes(rig, "Meteor Cube(Clone)", 1, kMs * 10);
        ASSERT_EQ(cube.size(), 1u) << c.name;
        EXPECT_NEAR(cube[0] + 0.5f, 1.3f, 0.011f) << c.name << ": 1.3 s after the cast";
        EXPECT_EQ(full - rig.playerHealth->health, c.lost) << c.name;
        EXPECT_EQ(eng::GameObject::Find("Meteor Cube(Clone)"), nullptr) << "the cube lasts 0.1 s";
        EXPECT_EQ(rig.Count("Meteor Blast(Clone)"), 1) << "the blast lasts 1 s after the cube";
        // Takes the time since the cast from 1.5 s to 2.5 s, past the end of the blast.
        rig.driver.Advance(1);
        EXPECT_EQ(rig.Count("Meteor Blast(Clone)") + rig.Count("Meteor Hint(Clone)"), 0);
    }
}

// The isActivated flag marks a spent hitbox. It may be set by the player but not by a wall, or an
// attack that brushed the scenery first would do no harm.
TEST(EnemyAttacker, HurtsThePlayerOnceEvenAfterTouchingSomethingElseFirst) {
    EnemyRig rig(kAway);
    EnemyAgent& enemy = rig.Enemy("Stone", {-20, 0, 0});
    rig.driver.Build([&] {
        auto& wall = rig.driver.Spawn("Wall", {0, 0, 10});
        wall.AddComponent<eng::BoxCollider>().size = {1, 2, 1};
    });
    rig.driver.Step();
    // Starts on top of the wall, so the wall is the first thing it touches.
    eng::GameObject* hitbox = eng::Instantiate("Enemy Hitbox", {0, 1, 10});
    hitbox->GetComponent<EnemyAttacker>()->Arm(&enemy);
    rig.driver.Step(3);
    EXPECT_FALSE(hitbox->GetComponent<EnemyAttacker>()->isActivated) << "a wall does not spend it";
    const int full = rig.playerHealth->health;
    // Goes back to the wall between touches so that all three are new contacts. Without the flag
    // the player would lose 3 x 2 = 6 instead of 2.
    for (int touch = 0; touch < 3; ++touch) {
        hitbox->transform().SetPosition(rig.PlayerAt() + Vector3(0, 1, 0));
        rig.driver.Step(3);
        hitbox->transform().SetPosition({0, 1, 10});
        rig.driver.Step(3);
    }
    EXPECT_EQ(full - rig.playerHealth->health, 2) << "once, by the stone enemy's 2";
    EXPECT_TRUE(hitbox->GetComponent<EnemyAttacker>()->isActivated);
}

// A counter is damageBoost x talentDamage rounded, 1.5 x 5 = 7.5 giving 8, and it goes to the
// enemy the hitbox was armed with. The player's own loss of 2 is the same in all three cases.
TEST(EnemyAttacker, TheCounterHitFallsOnALiveEnemyOnlyAndNeverAtChanceZero) {
    struct Case {
        std::string name;
        float chance;
        bool enemyGone;
        int enemyLost;
    } cases[] = {
        {"always countered: round(1.5 x 5) = 8", 1, false, 8},
        {"never at chance 0", 0, false, 0},
        {"a hitbox that outlived its enemy still hurts, with no counter", 1, true, 0},
    };
    for (const Case& c : cases) {
        EnemyRig rig(kAway);
        auto sheet = RES::PlayerData();
        EnemyAgent& enemy = rig.Enemy("Stone", {-20, 0, 0});
        rig.driver.Step();
        sheet->counterAttackChance = c.chance;
        sheet->damageBoost = 1.5f;
        sheet->talentDamage = 5;
        auto* health = enemy.GetComponent<HealthSystem>();
        health->health = health->maxHealth = 100;
        eng::GameObject* hitbox = eng::Instantiate("Enemy Hitbox", {0, 1, 10});
        hitbox->GetComponent<EnemyAttacker>()->Arm(&enemy);
        // Only the enemy goes; the hitbox is an object of its own and remains. The step below lets
        // the destruction take effect before the touch.
        if (c.enemyGone) eng::Object::Destroy(enemy.gameObject());
        rig.driver.Step();
        const int full = rig.playerHealth->health;
        hitbox->transform().SetPosition(rig.PlayerAt() + Vector3(0, 1, 0));
        rig.driver.Step(3);
        // Holds with the enemy gone as well, so the hitbox cannot depend on reading the damage
        // from a living enemy at the moment of contact.
        EXPECT_EQ(full - rig.playerHealth->health, 2) << c.name;
        // The health component went with the destroyed enemy, so `health` may be read only if the
        // enemy is still there.
        if (!c.enemyGone) {
            EXPECT_EQ(100 - health->health, c.enemyLost) << c.name;
        }
        // Back to neutral values: no counter, and a boost that multiplies by 1.
        sheet->counterAttackChance = 0;
        sheet->damageBoost = 1;
    }
}

// The lunge ends at 0.1 s, when the hitbox appears, and the hitbox lasts until 0.2 s. Watching for
// 0.3 s sees both ends and would also catch a second hitbox from the repeated attack.
TEST(NormalAttack, ALungePushesForwardThenLeavesAShortHitboxAndIgnoresAttacksMeanwhile) {
    EnemyRig rig(kAway);
    EnemyAgent& enemy = rig.Enemy("Stone", {-20, 0, 0});
    rig.driver.Step();
    auto* lunge = enemy.GetComponent<NormalAttack>();
    lunge->DoAttack(1);
    lunge->DoAttack(1);
    EXPECT_TRUE(lunge->isAttacking);
    const std::vector<float> hitboxes = AppearanceTimes(rig, "Enemy Hitbox(Clone)", 0.3f);
    ASSERT_EQ(hitboxes.size(), 1u) << "the second attack during the lunge is ignored";
    EXPECT_NEAR(hitboxes[0], 0.1f, 2 * kMs);
    EXPECT_FALSE(lunge->isAttacking);
    EXPECT_EQ(rig.Count("Enemy Hitbox(Clone)"), 0) << "it lasts 0.1 s";
    EXPECT_GT(enemy.transform().position().z, 0.05f) << "pushed along its forward";
}

// Dashes share one layer rule, so it has to be counted and not simply switched off by whichever
// dash ends. From the first attack, the first dash begins at 0.1 s and the second at 0.3 s; at
// 0.65 s only the second still runs, and at 0.95 s neither does.
TEST(DashAttack, TheEnemyLayerCollidesWithItselfAgainWhenTheLastDashEnds) {
    EnemyRig rig(kAway);
    EnemyAgent& first = rig.Enemy("Iron", {-20, 0, 0});
    EnemyAgent& second = rig.Enemy("Iron", {-20, 0, 10});
    rig.driver.Step();
    auto* a = first.GetComponent<DashAttack>();
    auto* b = second.GetComponent<DashAttack>();
    a->pauseTime = b->pauseTime = 0.1f;
    a->DoAttack(1);
    rig.driver.Advance(0.2f);
    ASSERT_TRUE(Layer10Passes()) << "the first dash runs";
    b->DoAttack(1);
    rig.driver.Advance(0.45f);  // the first dash is over, the second still runs
    EXPECT_FALSE(a->isDash);
    EXPECT_TRUE(Layer10Passes()) << "the first dash to end does not restore the layer";
    rig.driver.Advance(0.3f);
    EXPECT_FALSE(Layer10Passes());
    EXPECT_EQ(DashLayerPass::Running(), 0);
}

// A dash cut short does not reach its normal end, so the layer has to be restored on the way out
// too. Otherwise enemies would pass through each other from then on, in the next scene as well.
TEST(DashAttack, ADasherDestroyedOrASceneChangedMidDashRestoresTheLayer) {
    for (bool sceneChange : {false, true}) {
        EnemyRig rig(kAway);
        EnemyAgent& enemy = rig.Enemy("Iron", {-20, 0, 0});
        rig.driver.Step();
        auto* dash = enemy.GetComponent<DashAttack>();
        dash->pauseTime = 0.1f;
        dash->DoAttack(1);
        rig.driver.Advance(0.2f);
        // The dash must be running here, or the check after the interruption would pass without
        // testing anything.
        ASSERT_TRUE(Layer10Passes());
        if (sceneChange)
            eng::SceneManager::LoadSceneNow("LevelScene");
        else
            eng::Object::Destroy(enemy.gameObject());
        // Past this step the enemy and its dash may be gone, so only the shared layer state is
        // read below.
        rig.driver.Step();
        EXPECT_FALSE(Layer10Passes()) << (sceneChange ? "scene change" : "destroyed");
        EXPECT_EQ(DashLayerPass::Running(), 0);
    }
}

// Both ways out of a wind-up, dashing or dying, must bring back the colour, the animation speed
// and the hidden indicator.
TEST(DashAttack, AWindUpKeepsTheBodysOwnColourAndADeadDasherDoesNotDash) {
    for (bool dies : {false, true}) {
        EnemyRig rig(kAway);
        EnemyAgent& enemy = rig.Enemy("Iron", {-20, 0, 0});
        rig.driver.Step();
        auto* dash = enemy.GetComponent<DashAttack>();
        const eng::Color own = enemy.skinnedMeshRenderer->color;
        dash->DoAttack(1);
        EXPECT_TRUE(dash->indicator->activeSelf());
        EXPECT_FLOAT_EQ(enemy.animator->speed, DashAttack::kWindUpAnimationSpeed);
        rig.driver.Advance(0.3f);
        // Must neither start a second dash, which would leave a second hitbox, nor take the flash
        // colour for the body's own.
        dash->DoAttack(1);  // an attack during the wind-up
        if (dies) enemy.TakeDamage(1000, false);
        const std::vector<float> hitboxes = AppearanceTimes(rig, "Enemy Dash Hitbox(Clone)", 0.4f, kMs * 10);
        EXPECT_EQ(hitboxes.size(), dies ? 0u : 1u) << (dies ? "dead" : "alive");
        EXPECT_EQ(enemy.skinnedMeshRenderer->color, own) << (dies ? "dead" : "alive");
        EXPECT_FALSE(dash->indicator->activeSelf());
        EXPECT_FLOAT_EQ(enemy.animator->speed, 1) << (dies ? "dead" : "alive");
        // The living enemy is still in its dash when the watch ends, so its layer rule is on; the
        // dead one must not have switched it on.
        EXPECT_EQ(Layer10Passes(), !dies) << (dies ? "no dash" : "dashing");
    }
}

// Spins begin a cooldown plus 3 s apart, with only the cooldown before the first: with a cooldown
// of 2 that is 2, 7 and 12 s. The player stays within reach throughout, so the ring has to be
// armed again by the next spin, not by the player leaving it.
TEST(SpinAttack, SpinsFirstAfterItsCooldownThenEveryThreeSecondsMoreAndHurtsOncePerSpin) {
    EnemyRig rig({20, 0, 0});
    EnemyAgent& enemy = rig.Enemy("Diamond", {-20, 0, 0});
    auto* spin = enemy.GetComponent<SpinAttack>();
    spin->cooldown = 2;
    enemy.sensRange = 0;  // it only spins: no chase, no other attack
    enemy.waitTime = 1000;
    rig.driver.Step();
    const float start = eng::Time::time;
    EXPECT_FALSE(spin->hitbox->activeSelf());
    EXPECT_EQ(spin->hitbox->transform().localScale(), Vector3(3));
    std::vector<float> spins;
    int hurt = 0, health = rig.playerHealth->health;
    bool spinning = false;
    // 12.5 s takes in the start of the third spin at 12 s and ends long before a fourth at 17 s.
    while (eng::Time::time - start < 12.5f) {
        // The player stands in the ring whenever it turns.
        rig.PutPlayer(enemy.transform().position() + Vector3(0.5f, 0, 0));
        rig.driver.Step(1, 0.05f);
        // Notes only the step in which the spin begins, not all the steps it lasts.
        if (spin->isSpinning && !spinning) spins.push_back(eng::Time::time - start);
        spinning = spin->isSpinning;
        // A drop counts once whatever its size; the new health then becomes the level for the next
        // comparison.
        if (rig.playerHealth->health < health) ++hurt, health = rig.playerHealth->health;
    }
    ASSERT_EQ(spins.size(), 3u);
    EXPECT_NEAR(spins[0], 2, 0.06f);
    EXPECT_NEAR(spins[1], 7, 0.06f);
    EXPECT_NEAR(spins[2], 12, 0.06f);
    EXPECT_EQ(hurt, 3) << "armed again for each spin";
}

// A count of 0 must summon nothing. The point is a child 2 units ahead of the enemy at (-20, 0,
// 0), so the copies belong at (-20, 0, 2), and they are checked before a step could move them.
TEST(SummonCast, CallsItsCountOfCopiesToTheSummonPoint) {
    for (int count : {0, 2}) {
        EnemyRig rig(kAway);
        EnemyAgent& enemy = rig.Enemy("Stone", {-20, 0, 0});
        auto& summon = enemy.gameObject().AddComponent<SummonCast>();
        summon.summonPrefab = "Tarsk Wood";
        summon.summonCount = count;
        // Added before the first step, so it is there when the SummonCast starts.
        auto& point = eng::GameObject::Create("SummonPoint", &enemy.transform());
        point.transform().SetLocalPosition({0, 0, 2});
        rig.driver.Step();
        summon.DoCast();
        EXPECT_EQ(rig.Count("Tarsk Wood(Clone)"), count);
        // With a count of 0 nothing is found and the position check is skipped.
        if (eng::GameObject* copy = eng::GameObject::Find("Tarsk Wood(Clone)")) {
            EXPECT_NEAR(eng::Distance(copy->transform().position(), {-20, 0, 2}), 0, 1e-4f);
        }
    }
}
