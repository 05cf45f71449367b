/*
 * Checks that the stats moved by skills and relics reach the components that use them in a running
 * level: mover, health, shield, targeting, combo and enemy wind-up. Each test writes picks and
 * relics into a save, starts LevelScene from it and steps until the player is set up, then reads
 * the component or makes it act. The player's sheet from RES::PlayerData is the shared link: the
 * level start fills it and the components take their values from it.
 */
#include <gtest/gtest.h>

#include <string>

#include "DreamScene.h"
#include "RunSave.h"
#include "engine/assets/Prefabs.h"
#include "engine/core/GameObject.h"
#include "engine/testing/Driver.h"
#include "game/TolvaneEngine/Scripts/Actors/TolvaneMover.h"
#include "game/combat/AttackSystem.h"
#include "game/combat/EnemyAgent.h"
#include "game/combat/HealthSystem.h"
#include "game/combat/RES.h"
#include "game/combat/Shield.h"
#include "game/combat/Spawner.h"
#include "game/combat/TargetSystem.h"
#include "game/config/SkillSO.h"
#include "game/dream/LevelManager.h"
#include "game/dream/RewardManager.h"

using eng::GameObject;
using eng::testing::Driver;
using Nimbrel::LevelManager;

namespace {

// Valid once LevelScene has started and the level has a current player; the components below are
// fetched from it unchecked.
GameObject& Player() {
    return *LevelManager::Instance->currentPlayer;
}

template <class T>
T& OnPlayer() {
    return *Player().GetComponent<T>();
}

}  // namespace

TEST(RunEffectConsumers, TheRunsPlayerStartsWithTheMovedDashSpeedHealthAndShield) {
    Driver driver;
    StartScene(driver,
               RunSave::Record(RunSave::Pick("Joy", "Swift Dash", 1) + "," + RunSave::Pick("Joy", "Movement Speed", 1) + "," +
                        RunSave::Pick("Calm", "Shield", 2),
                    RunSave::Relic("Vital Root")),
               "LevelScene");
    driver.Step();
    auto& mover = OnPlayer<TolvaneEngine::TolvaneMover>();
    // One level of Swift Dash divides the 2 s cooldown by 1.2, giving about 1.67 s. One level of
    // Movement Speed raises 0.45 by a tenth to 0.495.
    EXPECT_FLOAT_EQ(mover.dashCooldown, 2 / 1.2f);
    EXPECT_FLOAT_EQ(mover.speedMultipler, 0.45f * 1.1f);
    // Vital Root lifts the maximum from 35 to 40, and the run has to start with health filled up
    // to the new maximum.
    EXPECT_EQ(OnPlayer<HealthSystem>().maxHealth, 40);
    EXPECT_EQ(OnPlayer<HealthSystem>().health, 40);
    EXPECT_EQ(RES::PlayerData()->currentShieldCount, 2);
    EXPECT_TRUE(OnPlayer<Shield>().shield);

    RES::PlayerData()->currentHealth = 40;
    mover.Dash();
    EXPECT_FLOAT_EQ(mover.dashTimer, 2 / 1.2f) << "the dash starts the shortened cooldown";
}

TEST(RunEffectConsumers, APickDuringTheLevelReachesTheMover) {
    Driver driver;
    StartScene(driver, RunSave::Record(""), "LevelScene");
    driver.Step();
    auto& mover = OnPlayer<TolvaneEngine::TolvaneMover>();
    // Fatal, because the check after the pick means something only if the cooldown starts
    // unshortened.
    ASSERT_FLOAT_EQ(mover.dashCooldown, 2);
    Nimbrel::RewardManager::instance->InitRewardSkill(eng::Resources::Load<SkillSO>("Skill/Joy"));
    driver.Advance(1);
    ASSERT_TRUE(driver.PressButton("Canvas/Cards/Card 3"));  // Swift Dash
    ASSERT_TRUE(driver.PressButton("Canvas/Cards/BtnChoose"));
    // The mover was fetched before the pick, so the new cooldown must reach the component already
    // in play and not just the next one created.
    EXPECT_FLOAT_EQ(mover.dashCooldown, 2 / 1.2f);
    EXPECT_FLOAT_EQ(mover.speedMultipler, 0.45f);
}

TEST(RunEffectConsumers, RangeBoostWidensTargetingWithoutRewritingTheWeapon) {
    Driver driver;
    StartScene(driver, RunSave::Record("", RunSave::Relic("Hawk Eye")), "LevelScene");
    driver.Step(2);
    auto sheet = RES::PlayerData();
    ASSERT_TRUE(sheet->weapon);
    const float range = sheet->weapon->range;
    // The relic's factor is applied to the player's targeting radius: a weapon range of 10 would
    // give 11.5.
    EXPECT_FLOAT_EQ(OnPlayer<TargetSystem>().radius, range * 1.15f);
    EXPECT_FLOAT_EQ(sheet->weapon->range, range) << "the shared weapon keeps its range";
}

TEST(RunEffectConsumers, AttackSpeedShortensAComboStep) {
    struct Case {
        int level;
        // A factor on the weapon's offset time, so smaller means faster: level 3 gives 1 / 1.3,
        // about 0.77.
        float attackSpeed;
    } cases[] = {{0, 1}, {1, 1 / 1.1f}, {3, 1 / 1.3f}};
    for (const Case& c : cases) {
        Driver driver;
        StartScene(driver, RunSave::Record(c.level ? RunSave::Pick("Joy", "Attack Speed", c.level) : ""), "LevelScene");
        driver.Step(2);
        auto* level = LevelManager::Instance.get();
        ASSERT_FALSE(level->enemyPrefabs.empty());
        // One unit from the player, close enough for the player to start a combo without moving.
        const eng::Vector3 at = Player().transform().position() + eng::Vector3(0, 0, 1);
        GameObject* enemy = eng::Instantiate(level->enemyPrefabs[0], at);
        ASSERT_TRUE(enemy && Spawner::instance);
        Spawner::instance->EnemySpawned.emplace_back(enemy);  // as a summoned wave is listed
        auto& attack = OnPlayer<AttackSystem>();
        // Stops after 600 steps at the latest, so a combo that never starts fails the assertion
        // below and does not hang the test.
        driver.StepUntil([&] { return attack.doCombo; }, 600);
        ASSERT_TRUE(attack.doCombo) << c.level;
        auto weapon = RES::PlayerData()->weapon;
        for (const ComboList& step : attack.comboList) {
            const auto clip = attack.GetAnimationClip(step.animationName);
            ASSERT_TRUE(clip) << step.animationName;
            // The clip's length stays whole and the offset alone shrinks: with an offset of 0.26
            // s, level 3 would add 0.2 s to the clip.
            EXPECT_FLOAT_EQ(step.waitTime, clip->length + weapon->offsetTime * c.attackSpeed) << c.level;
        }
    }
}

TEST(RunEffectConsumers, SlowEnemyAttackLengthensAWindUp) {
    struct Case {
        int level;
        float seconds;  // of a 0.5 s wind-up
    } cases[] = {{0, 0.5f}, {2, 0.6f}};
    for (const Case& c : cases) {
        Driver driver;
        StartScene(driver, RunSave::Record(c.level ? RunSave::Pick("Determination", "Slow Enemy Attack", c.level) : ""),
                   "LevelScene");
        auto* level = LevelManager::Instance.get();
        const eng::Vector3 at = Player().transform().position() + eng::Vector3(40, 0, 40);
        auto* enemy = eng::Instantiate(level->enemyPrefabs[0], at)->GetComponent<EnemyAgent>();
        driver.Step();
        enemy->PauseAnim(0.5f);
        // Looks 0.03 s before the expected end and then 0.03 s after it. At level 2 that is 0.57
        // s, when an unslowed 0.5 s wind-up would be over, and 0.63 s, when the speed must be back
        // at 1.
        driver.Advance(c.seconds - 0.03f);
        EXPECT_FLOAT_EQ(enemy->GetAnimator()->speed, EnemyAgent::kWindUpAnimationSpeed) << c.level;
        driver.Advance(0.06f);
        EXPECT_FLOAT_EQ(enemy->GetAnimator()->speed, 1) << c.level;
    }
}

TEST(RunEffectConsumers, TheCriticalHealthShieldComesOncePerLevel) {
    Driver driver;
    StartScene(driver, RunSave::Record("", RunSave::Relic("Last Ward")), "LevelScene");
    driver.Step();
    auto& health = OnPlayer<HealthSystem>();
    auto sheet = RES::PlayerData();
    ASSERT_EQ(health.maxHealth, 35);
    ASSERT_EQ(sheet->currentShieldCount, 0);

    health.TakeDamage(26);  // 9 left: 9 × 4 = 36 is not below 35
    EXPECT_EQ(sheet->currentShieldCount, 0);
    health.TakeDamage(1);  // 8 left: below a quarter
    EXPECT_EQ(sheet->currentShieldCount, 1);
    EXPECT_TRUE(OnPlayer<Shield>().shield);
    health.TakeDamage(5);
    EXPECT_EQ(health.health, 8) << "the charge takes the hit";
    EXPECT_EQ(sheet->currentShieldCount, 0);

    // Heals 8 back to 35 so that the threshold is crossed from above once more: 35 - 30 = 5, and 5
    // × 4 = 20 is below 35. The charge was spent earlier in this level, so none comes.
    health.RestoreHeal(27);
    health.TakeDamage(30);  // 5 left, again below a quarter in the same level
    EXPECT_EQ(sheet->currentShieldCount, 0);

    // Starting a level makes the shield available again. The heal that follows is needed to
    // survive the next 30 damage, as only 5 health is left.
    LevelManager::Instance->InitLevel();  // the next level, through an exit gate
    health.RestoreHeal(30);
    health.TakeDamage(30);
    EXPECT_EQ(health.health, 5);
    EXPECT_EQ(sheet->currentShieldCount, 1);
}

TEST(RunEffectConsumers, WithoutTheRelicLowHealthGivesNoShield) {
    Driver driver;
    StartScene(driver, RunSave::Record(""), "LevelScene");
    driver.Step();
    auto& health = OnPlayer<HealthSystem>();
    // Leaves 5 of 35, the same low health that brings a charge in the test above.
    health.TakeDamage(30);
    EXPECT_EQ(RES::PlayerData()->currentShieldCount, 0);
    EXPECT_FALSE(OnPlayer<Shield>().shield);
}
