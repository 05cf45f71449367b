/*
 * Runs real enemy templates in simulated time and checks the state machine around them: chase,
 * aim, hit reaction, death, despawn, respawn and wind-up. Tests build a fresh EnemyRig, choose the
 * behaviour by how far the player stands from the enemy, step the driver, then read the enemy, its
 * HealthSystem and the records behind RES and DATA. A copied enemy starts on the next frame, so
 * whether a test steps before or after changing a field matters. The player's sheet is reached
 * through RES rather than the rig, so tests that raise its bonuses lower them again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "EnemyRig.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Prefabs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/combat/AttackSystem.h"
#include "game/combat/EnemyAgent.h"
#include "game/combat/EnemyAttack.h"
#include "game/combat/HealthSystem.h"
#include "game/combat/Hitbox.h"
#include "game/combat/RES.h"
#include "game/combat/Spawner.h"
#include "game/core/DATA.h"

using eng::Vector3;
using State = EnemyAgent::State;

namespace {

// The text may stand anywhere in a line, so a short one such as "State enemy : " counts the lines
// of all states, while "State enemy : Aim" counts those of one.
int LinesWith(const eng::testing::Driver& driver, const std::string& text) {
    return static_cast<int>(std::ranges::count_if(
        driver.log(), [&](const eng::LogLine& line) { return line.text.find(text) != std::string::npos; }));
}

}  // namespace

// The bonuses stack in order with halves going to the even number: 10 x 1.25 = 12.5 gives 12, half
// of 12 adds 6 for 18, and a rage mastery of 0.25 on 18 is worth 4.5, of which 4 counts, for 22.
// The 13 case shows that the rounding is not plain truncation, as 19.5 gives 20.
TEST(EnemyAgent, TakesHitsWithArmourPenetrationAndTheFirstHitBonus) {
    struct Case {
        std::string name;
        int damage;
        float armorPenetration, increaseFirstDamage, rageMastery;
        bool fullHealth, crit;
        int lost;
    } cases[] = {
        {"10 with penetration 0.25: 12.5 goes to the even 12", 10, 0.25f, 0, 0, true, false, 12},
        {"the first hit on a full enemy adds half: 12 + 6", 10, 0.25f, 0.5f, 0, true, false, 18},
        {"not full, no first-hit bonus", 10, 0.25f, 0.5f, 0, false, false, 12},
        {"13 with penetration 0.5: 19.5 goes to the even 20", 13, 0.5f, 0, 0, true, false, 20},
        {"a critical first hit adds rage mastery: 18 + 4", 10, 0.25f, 0.5f, 0.25f, true, true, 22},
    };
    for (const Case& c : cases) {
        EnemyRig rig;
        auto sheet = RES::PlayerData();
        sheet->armorPenetration = c.armorPenetration;
        sheet->increaseFirstDamage = c.increaseFirstDamage;
        sheet->rageMastery = c.rageMastery;
        // The player stands 40 units away at the rig's default place, so no fight of their own
        // disturbs the health under test.
        EnemyAgent& enemy = rig.Enemy("Stone", {-20, 0, 0});
        // The copy starts in this step, so the health written below comes after its own set-up.
        rig.driver.Step();
        auto* health = enemy.GetComponent<HealthSystem>();
        health->health = health->maxHealth = 100;
        // One missing point is enough to lose the first-hit bonus.
        if (!c.fullHealth) health->health = 99;
        const int before = health->health;
        enemy.TakeDamage(c.damage, c.crit);
        EXPECT_EQ(before - health->health, c.lost) << c.name;
        // Clears the sheet so that the bonuses do not carry over into the next case or test. The
        // EXPECT above does not leave the test when it fails, so this line is reached either way.
        sheet->armorPenetration = sheet->increaseFirstDamage = sheet->rageMastery = 0;
    }
}

// Follows one attack through its states in order: Move once the player is noticed, Aim within
// attack range, the loss of health, then Waiting. The StepUntil calls end on the first step that
// meets their condition, so the order of these checks is the order of the attack itself.
TEST(EnemyAgent, ChasesAimsAndHitsThePlayerByItsAttackDamageThroughItsClipEvents) {
    EnemyRig rig({20, 0, 0});
    EnemyAgent& enemy = rig.Enemy("Stone", {24, 0, 0});
    rig.Settle();
    EXPECT_EQ(enemy.state, State::Move) << "the player is within sensing range";
    // Read before the enemy can reach its aim, so the first hit is measured against full health.
    const int full = rig.playerHealth->health;
    ASSERT_TRUE(rig.driver.StepUntil([&] { return enemy.state == State::Aim; }, 5));
    EXPECT_LE(eng::Distance(enemy.transform().position(), rig.PlayerAt()), enemy.attackRange + 0.1f);
    ASSERT_TRUE(rig.driver.StepUntil([&] { return rig.playerHealth->health < full; }, 5))
        << "the attack animation's hit lands";
    // Stepping stopped at the first loss, so this is one hit. Health is whole while AtkDamage is
    // cut down to an int for the comparison.
    EXPECT_EQ(full - rig.playerHealth->health, static_cast<int>(enemy.AtkDamage));
    ASSERT_TRUE(rig.driver.StepUntil([&] { return enemy.state == State::Waiting; }, 3)) << "Finish ends it";
    EXPECT_FALSE(enemy.isAttacking);
}

// With the camp's radius of 6, a player at (2, 0, 0) is inside the safe zone and one at (20, 0, 0)
// is outside. Moving the player in should idle the enemy in the next step and remove it 3 s later,
// without any of the effects of a kill.
TEST(EnemyAgent, ThePlayerInTheSafeZoneSendsItHomeAndItGoesUncounted3SecondsLater) {
    EnemyRig rig({20, 0, 0}, true);
    EnemyAgent& enemy = rig.Enemy("Stone", {26, 0, 0});
    // The rig made this enemy, not the spawner, so it is listed by hand; otherwise the empty list
    // at the end would prove nothing.
    rig.spawner->EnemySpawned.emplace_back(&enemy.gameObject());
    // This reference turns false when the object is destroyed. The plain reference `enemy` must
    // not be used from then on.
    eng::Ref<eng::GameObject> object(enemy.gameObject());
    rig.Settle();
    rig.driver.Advance(1);
    // The enemy has to be busy first, or the Idle below would not show a change.
    ASSERT_NE(enemy.state, State::Idle);
    rig.PutPlayer({2, 0, 0});
    rig.driver.Step();
    EXPECT_EQ(enemy.state, State::Idle) << "at once";
    rig.driver.Advance(2.9f);
    EXPECT_TRUE(object) << "still there before 3 s";
    // Together with the 2.9 s above this passes 3.1 s, so the two checks bracket the 3 s mark.
    rig.driver.Advance(0.2f);
    EXPECT_FALSE(object) << "gone 3 s later";
    EXPECT_EQ(rig.Kills(), 0) << "a despawn is not a kill";
    // A kill writes the save, as the death test below shows, so a missing file confirms that the
    // despawn took another path.
    EXPECT_FALSE(eng::Files::Exists(DATA::SavePath())) << "nothing was saved";
    EXPECT_TRUE(rig.spawner->EnemySpawned.empty());
    EXPECT_FALSE(RES::EnemyList()->Contains(object));
}

// Here the player leaves sensing range instead of entering the camp. The countdown starts when the
// player is lost, not on arrival at home, so the enemy may disappear halfway.
TEST(EnemyAgent, AnEnemyThatLosesThePlayerDespawnsEvenWhileWalkingHome) {
    EnemyRig rig({20, 0, 0});
    EnemyAgent& enemy = rig.Enemy("Stone", {26, 0, 0});
    eng::Ref<eng::GameObject> object(enemy.gameObject());
    rig.Settle();
    rig.driver.Advance(1.5f);
    ASSERT_EQ(enemy.state == State::Move || enemy.state == State::Idle, true) << "still chasing";
    rig.PutPlayer({20, 0, 30});  // out of sensing range, far from the camp
    rig.driver.Advance(0.5f);
    EXPECT_TRUE(enemy.agent->isOnNavMesh());
    // More than a unit from home shows that the walk is unfinished and that arriving is not what
    // starts the countdown.
    EXPECT_GT(eng::Distance(enemy.transform().position(), enemy.homePosition), 1) << "on its way home";
    // Brings the time since the player left to 2.95 s; the next advance takes it to 3.05 s.
    rig.driver.Advance(2.45f);
    EXPECT_TRUE(object);
    rig.driver.Advance(0.1f);
    EXPECT_FALSE(object) << "3 s after it lost the player";
    EXPECT_EQ(rig.Kills(), 0);
}

// The state change comes after half the wait, so a wait of 1 is checked at 0.45 s and 0.55 s, on
// both sides of 0.5 s. The delayed change has to look at the state again when it falls due, or it
// would turn a dead enemy back to Attack.
TEST(EnemyAgent, ADoAttackEntersAttackHalfItsWaitLaterUnlessTheEnemyDiedMeanwhile) {
    struct Case {
        std::string name;
        float wait;
        bool dies;
        State expected;
    } cases[] = {
        {"a wait of 0 leaves the state", 0, false, State::Idle},
        {"a wait of 1 enters Attack 500 ms later", 1, false, State::Attack},
        {"a death meanwhile stays Die", 1, true, State::Die},
    };
    for (const Case& c : cases) {
        EnemyRig rig({20, 0, 30});  // out of sensing range: the enemy idles
        EnemyAgent& enemy = rig.Enemy("Stone", {-20, 0, 0});
        rig.Settle();
        ASSERT_EQ(enemy.state, State::Idle);
        enemy.DoAttack(c.wait);
        rig.driver.Advance(0.45f);
        EXPECT_EQ(enemy.state, State::Idle) << c.name << ": not before 500 ms";
        // The death falls at 0.45 s, after DoAttack was called and before its change of state is
        // due.
        if (c.dies) enemy.TakeDamage(1000, false);
        rig.driver.Advance(0.1f);
        EXPECT_EQ(enemy.state, c.expected) << c.name;
    }
}

// A hit normally stops the agent, sets the Damaged flag and marks the enemy as hit, all within
// TakeDamage. During an attack none of the three may happen, or the hit would interrupt the
// attack.
TEST(EnemyAgent, AHitReactsUnlessAnAttackIsUnderWay) {
    for (bool attacking : {false, true}) {
        EnemyRig rig({20, 0, 0});
        EnemyAgent& enemy = rig.Enemy("Stone", {27, 0, 0});
        rig.Settle();
        ASSERT_TRUE(enemy.agent->enabled());
        // Set by hand, which puts the enemy in mid-attack without having to time a real one.
        enemy.isAttacking = attacking;
        enemy.TakeDamage(1, false);
        EXPECT_EQ(enemy.isTakeDamage, !attacking) << "attacking " << attacking;
        EXPECT_EQ(enemy.agent->isStopped, !attacking) << "attacking " << attacking;
        EXPECT_EQ(enemy.animator->GetBool("Damaged"), !attacking) << "attacking " << attacking;
        // Just past the 0.5 s reaction. The attacking case goes through the same checks and must
        // simply still be unstopped.
        rig.driver.Advance(0.55f);
        EXPECT_FALSE(enemy.isTakeDamage) << "attacking " << attacking;
        EXPECT_FALSE(enemy.agent->isStopped) << "the agent resumes 0.5 s later";
    }
}

// Death does its work inside the TakeDamage call: state, kill count, save file, disabled agent and
// collider, and both lists are read before another step is run. Later hits and a second Die must
// change nothing.
TEST(EnemyAgent, DiesOnceCountsTheKillSavesItAndTakesNoMoreHits) {
    EnemyRig rig({20, 0, 0}, true);
    EnemyAgent& enemy = rig.Enemy("Stone", {24, 0, 0});
    rig.spawner->EnemySpawned.emplace_back(&enemy.gameObject());
    eng::Ref<eng::GameObject> object(enemy.gameObject());
    rig.Settle();
    auto* health = enemy.GetComponent<HealthSystem>();
    enemy.TakeDamage(health->health, false);
    EXPECT_EQ(enemy.state, State::Die);
    EXPECT_EQ(rig.Kills(), 1);
    EXPECT_NE(eng::Files::Read(DATA::SavePath()).value_or("").find("\"killEnemiesCount\":1"),
              std::string::npos)
        << "the kill is saved";
    EXPECT_FALSE(enemy.agent->enabled());
    EXPECT_FALSE(enemy.GetComponent<eng::Collider>()->enabled());
    EXPECT_TRUE(rig.spawner->EnemySpawned.empty());
    EXPECT_FALSE(RES::EnemyList()->Contains(object));

    const int left = health->health;
    // Cleared by hand so that the check below sees only what the hit on the corpse does, not what
    // the killing hit left behind.
    enemy.isTakeDamage = false;
    enemy.TakeDamage(50, false);
    // Calling Die directly skips whatever TakeDamage checks, so Die itself has to refuse a second
    // kill.
    enemy.Die();
    EXPECT_EQ(health->health, left) << "a corpse takes no hits";
    EXPECT_FALSE(enemy.isTakeDamage) << "nor reacts to one";
    EXPECT_EQ(rig.Kills(), 1) << "one kill";
    const Vector3 at = enemy.transform().position();
    rig.PutPlayer({2, 0, 0});  // the safe zone no longer turns a dead enemy's brain
    rig.driver.Advance(1);
    EXPECT_EQ(enemy.state, State::Die);
    EXPECT_EQ(enemy.transform().position(), at);
    // The body is still there 1 s after the death, which is why `enemy` could be read above, and
    // is gone by 1.6 s.
    rig.driver.Advance(0.6f);
    EXPECT_FALSE(object) << "its health removes the body";
}

// Settle alone runs about 15 frames of 1/60 s, so logging on frames instead of changes would give
// far more than two lines. The Idle it begins in logs nothing.
TEST(EnemyAgent, LogsItsStateOnceForEachChange) {
    EnemyRig rig({20, 0, 0});
    EnemyAgent& enemy = rig.Enemy("Stone", {21, 0, 0});  // within attack range: Idle, Move, Aim
    rig.Settle();
    rig.driver.Advance(0.2f);
    ASSERT_EQ(enemy.state, State::Aim);
    EXPECT_EQ(LinesWith(rig.driver, "State enemy : "), 2) << "Move, then Aim; not one per frame";
    EXPECT_EQ(LinesWith(rig.driver, "State enemy : Aim"), 1);
}

// At 5 units the player would normally be chased, so standing still is due to the missing part.
// Two seconds of frames must still give a single log line.
TEST(EnemyAgent, ATemplateWithoutAgentAnimatorOrAttackStandsStillWithOneLogLine) {
    struct Case {
        // Serves twice: it picks the part to remove and is the wording expected in the log.
        std::string lacks;
    } cases[] = {{"a nav agent"}, {"an animator"}, {"an attack"}};
    for (const Case& c : cases) {
        EnemyRig rig({20, 0, 0});
        EnemyAgent& enemy = rig.Enemy("Stone", {25, 0, 0});
        // No step has run since the copy was made, so it starts without the part. For the agent
        // and the animator only the enemy's own pointer is cleared, while the attack component is
        // destroyed.
        if (c.lacks == "a nav agent") enemy.agent = nullptr;
        if (c.lacks == "an animator") enemy.animator = nullptr;
        if (c.lacks == "an attack") eng::Object::Destroy(enemy.GetComponent<EnemyAttack>());
        rig.driver.Advance(2);
        EXPECT_NEAR(eng::Distance(enemy.transform().position(), {25, 0, 0}), 0, 1e-4f) << c.lacks;
        EXPECT_EQ(LinesWith(rig.driver, "lacks " + c.lacks + "; it stands still"), 1) << c.lacks;
    }
}

TEST(EnemyAgent, ARespawnBringsItHomeAliveAndListedOnce) {
    EnemyRig rig({20, 0, 0});
    EnemyAgent& enemy = rig.Enemy("Stone", {24, 0, 0});
    auto* health = enemy.GetComponent<HealthSystem>();
    // Keeps the object after death, as there would be nothing left to respawn otherwise.
    health->destroyOnDeath = false;
    rig.Settle();
    // Gives the chase time to take the enemy off its home point before it dies.
    rig.driver.Advance(0.5f);
    enemy.TakeDamage(health->health, false);
    RES::EnemyList()->Add(nullptr);  // a destroyed entry
    health->Respawn();
    EXPECT_NEAR(eng::Distance(enemy.transform().position(), {24, 0, 0}), 0, 1e-4f);
    EXPECT_EQ(enemy.state, State::Idle);
    EXPECT_FALSE(enemy.IsDead());
    EXPECT_TRUE(enemy.agent->enabled());
    // One more return home on top of the respawn must not list the enemy a second time.
    enemy.ForceToHomePosition();
    const auto& items = RES::EnemyList()->items;
    EXPECT_EQ(std::ranges::count(items, eng::Ref<eng::GameObject>(enemy.gameObject())), 1) << "listed once";
    EXPECT_EQ(std::ranges::count(items, nullptr), 0) << "destroyed entries are shed";
}

// The flash has to put back the colour from before the first wind-up. If the second call took the
// colour it finds, already tinted, as the body's own, the enemy would stay tinted.
TEST(EnemyAgent, AWindUpTakesTheBodyColourWhenItStartsAndGivesItBack) {
    EnemyRig rig({20, 0, 30});
    EnemyAgent& enemy = rig.Enemy("Stone", {-20, 0, 0});
    rig.Settle();
    const eng::Color own = enemy.skinnedMeshRenderer->color;
    enemy.PauseAnim(0.5f);
    EXPECT_EQ(enemy.state, State::Attack);
    EXPECT_FLOAT_EQ(enemy.animator->speed, EnemyAgent::kWindUpAnimationSpeed);
    rig.driver.Advance(0.2f);
    ASSERT_NE(enemy.skinnedMeshRenderer->color, own) << "flashing";
    enemy.PauseAnim(0.5f);  // a second wind-up call meanwhile
    // Covers the whole 0.5 s of the second wind-up and what was left of the first.
    rig.driver.Advance(0.6f);
    EXPECT_EQ(enemy.skinnedMeshRenderer->color, own);
    EXPECT_FLOAT_EQ(enemy.animator->speed, 1);
}

// Both ways the player deals damage must reach the enemy with the same amount and pass the crit
// on. Enemy and player share x = 20, with the enemy 4 units further along z, in the line of fire.
TEST(PlayerHits, AHitboxAndARangedShotHurtAnEnemyAgentPassingTheCrit) {
    struct Case {
        std::string name;
        bool ranged, crit;
        int lost;  // 10, and with a crit on a full enemy its rage mastery of 0.5 adds 5
    } cases[] = {
        {"a hitbox", false, false, 10},
        {"a critical hitbox", false, true, 15},
        {"a shot", true, false, 10},
        {"a critical shot", true, true, 15},
    };
    for (const Case& c : cases) {
        EnemyRig rig({20, 0, 30});
        auto sheet = RES::PlayerData();
        sheet->rageMastery = 0.5f;
        EnemyAgent& enemy = rig.Enemy("Stone", {20, 0, 34});
        enemy.sensRange = 0;  // it stands and takes the hit
        enemy.waitTime = 1000;
        rig.driver.Step();
        auto* health = enemy.GetComponent<HealthSystem>();
        health->health = health->maxHealth = 100;
        if (c.ranged) {
            auto weapon = std::make_shared<WeaponSO>();
            weapon->weaponType = WeaponSO::WeaponType::Ranged;
            weapon->projectile = "Enemy Shot";
            weapon->projectileSpeed = 10;
            sheet->weapon = weapon;
            auto& shooter = rig.player->AddComponent<AttackSystem>();
            // The muzzle is in place before the step in which the AttackSystem starts. It sits 0.8
            // ahead of the player, so a shot at speed 10 has 3.2 units to fly, about 0.32 s, well
            // within the second allowed below.
            eng::GameObject::Create("FirePoint", &rig.player->transform())
                .transform()
                .SetLocalPosition({0, 1, 0.8f});
            rig.driver.Step();
            shooter.StartTask(shooter.RangeAttack(0.1f, 10, c.crit));
        } else {
            eng::GameObject* hitbox =
                eng::Instantiate("Hitbox", enemy.transform().position() + Vector3(0, 1, -0.4f));
            auto* hit = hitbox->GetComponent<Hitbox>();
            // Damage and crit are set before the next step, so the first contact already carries
            // them.
            hit->damage = 10;
            hit->critical = c.crit;
        }
        rig.driver.Advance(1);
        EXPECT_EQ(100 - health->health, c.lost) << c.name;
        sheet->rageMastery = 0;
    }
}

// 25 x 0.3 = 7.5 must give 7, which tells truncation from rounding, as 7.5 rounds to 8. Health and
// its maximum are both set, so the enemy begins full.
TEST(HealthSystem, AnEnemysHealthIsItsMaxHpTimesTheMultiplierTruncated) {
    struct Case {
        int maxHP;
        float multiplier;
        int expected;
    } cases[] = {{24, 1.5f, 36}, {24, 0.5f, 12}, {25, 0.3f, 7}, {10, 1, 10}};
    for (const Case& c : cases) {
        EnemyRig rig({20, 0, 30});
        EnemyAgent& enemy = rig.Enemy("Stone", {-20, 0, 0});
        // 24.9 must become 24, not 25.
        enemy.SetMaxHp(static_cast<float>(c.maxHP) + 0.9f);  // stored truncated
        EXPECT_EQ(enemy.maxHP, c.maxHP);
        auto* health = enemy.GetComponent<HealthSystem>();
        health->initHealthForEnemy(c.multiplier);
        EXPECT_EQ(health->health, c.expected) << c.maxHP << " x " << c.multiplier;
        EXPECT_EQ(health->maxHealth, c.expected) << c.maxHP << " x " << c.multiplier;
    }
}
