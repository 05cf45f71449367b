/*
 * Drives the enemy spawner in a small stepped world and checks how many enemies it makes, of which
 * material, where, with what hit points and when they are cleared. Each test builds an EnemyRig
 * with the player in or outside the camp, then calls a spawn method directly or steps the rig's
 * driver until a timer fires. Results are mostly read from the spawner's EnemySpawned list, except
 * for guards it makes without listing them, which are looked up by tag. The random generator and
 * the night provider are global, so tests that depend on them seed the one just before spawning
 * and undo the other afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "EnemyRig.h"
#include "engine/assets/Prefabs.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/io/Files.h"
#include "engine/scene/SceneManager.h"
#include "game/combat/EnemyAgent.h"
#include "game/combat/HealthSystem.h"
#include "game/combat/NightTime.h"
#include "game/combat/RES.h"
#include "game/combat/Spawner.h"
#include "game/core/DATA.h"
#include "game/home/DayNightCycle.h"

using eng::Vector3;

namespace {

// Beyond the camp's radius of 6 by more than 5 units.
const Vector3 kOutside{20, 0, 0};

// Reads the hit points from a throwaway copy of the prefab, so expected values follow the template
// instead of being written out here. The probe is destroyed before returning so that it does not
// stay in the world under test.
int TemplateHp(const std::string& material) {
    eng::GameObject* probe = eng::Instantiate("Tarsk " + material);
    const int hp = probe->GetComponent<EnemyAgent>()->maxHP;
    eng::Object::Destroy(*probe);
    return hp;
}

// A reference to a destroyed object tests false, so a lost enemy shows up as a readable mismatch
// instead of being dereferenced.
std::string NameOf(const eng::Ref<eng::GameObject>& enemy) {
    return enemy ? enemy->name() : "(gone)";
}

// The night lasts as long as this lives.
struct Night {
    // The flag is captured by value because the provider outlives the constructor's parameter.
    explicit Night(bool night) {
        NightTime::provider = [night] { return night; };
    }
    // The provider is static, so leaving it set would carry this night into the next case or test.
    ~Night() { NightTime::provider = nullptr; }
};

// How many of the spawner's draws from `seed`, one per spawn, fall on the night enemy (one in five).
int NightDraws(int seed, int spawns) {
    // Replays the sequence the spawner will see. The count matches only if the caller seeds with
    // the same number right before its first spawn and each spawn takes exactly one draw.
    eng::Random::InitState(seed);
    int lucky = 0;
    for (int i = 0; i < spawns; ++i) lucky += eng::Random::value() <= 0.2f ? 1 : 0;
    return lucky;
}

}  // namespace

// With a chance of 0 the multiplier of 3 is ignored and one enemy comes. With a chance of 1 it
// applies: 3 is held at the limit of two live enemies, and 0.5 comes to no enemy at all.
TEST(Spawner, AWaveSendsOneStoneEnemyOrUpToTwoOnALuckyDraw) {
    struct Case {
        std::string name;
        float multiplerChance, enemyMultipler;
        int made;
    } cases[] = {
        {"a plain wave", 0, 3, 1},
        {"a multiplied wave of 3 stops at two", 1, 3, 2},
        {"a multiplied wave of 0.5 makes none", 1, 0.5f, 0},
    };
    // A new rig for each case starts with no live enemies, which matters because earlier ones
    // would count towards the limit.
    for (const Case& c : cases) {
        EnemyRig rig(kOutside, true);
        rig.spawner->multiplerChance = c.multiplerChance;
        rig.spawner->enemyMultipler = c.enemyMultipler;
        rig.spawner->SpawnEnemys();
        ASSERT_EQ(rig.spawner->EnemySpawned.size(), static_cast<size_t>(c.made)) << c.name;
        for (const auto& enemy : rig.spawner->EnemySpawned) EXPECT_EQ(NameOf(enemy), "Tarsk Stone(Clone)");
        EXPECT_EQ(rig.Count("Enemy Spawn Effect(Clone)"), 0) << "this spawner has no effect set";
    }
}

// Walks the player in and out of the camp to show that only time spent outside counts, and that an
// interrupted count is dropped, not resumed.
TEST(Spawner, TheCountdownRunsOutsideTheCampAndAnEmptyWaveStartsItAgainOnTheNextFrame) {
    EnemyRig rig({3, 0, 0}, true);  // in the camp
    Spawner& spawner = *rig.spawner;
    spawner.multiplerChance = 1;
    spawner.enemyMultipler = 0.5f;  // every wave is empty
    rig.driver.Advance(20);
    EXPECT_FALSE(spawner.CountDown) << "no count in the camp";
    rig.PutPlayer(kOutside);
    // A single frame both starts the count and takes its own length off it, hence 15 s less one
    // step below.
    rig.driver.Step();
    ASSERT_TRUE(spawner.CountDown);
    EXPECT_NEAR(spawner.CurrentCounttime, 15 - EnemyRig::kStep, 1e-4f) << "15 s, counting from this frame";
    // Ten seconds leave about five on the count. If going home merely paused it, the check after
    // leaving again would find that remainder and not a full 15 s.
    rig.driver.Advance(10);
    rig.PutPlayer({3, 0, 0});
    rig.driver.Step();
    EXPECT_FALSE(spawner.CountDown) << "back in the camp before 15 s: the count stops";
    rig.PutPlayer(kOutside);
    rig.driver.Step();
    EXPECT_NEAR(spawner.CurrentCounttime, 15 - EnemyRig::kStep, 1e-4f) << "leaving again starts a full count";
    // The limit of 16 s leaves one second of slack over the full count, so a count that never ends
    // fails here instead of hanging.
    ASSERT_TRUE(rig.driver.StepUntil([&] { return !spawner.CountDown; }, 16));
    EXPECT_TRUE(rig.driver.LogContains("Spawn Enemys"));
    EXPECT_TRUE(spawner.EnemySpawned.empty());
    rig.driver.Step();
    EXPECT_TRUE(spawner.CountDown) << "the next count starts on the next frame";
}

// The guard stands on the line from the origin through the player: a player at (0, 0, -30) is 30
// units out, so the guard comes at 34, which is (0, 0, -34). The node's position only goes in as
// an argument and must not affect the place.
TEST(Spawner, AGuardComesFourUnitsBeyondThePlayerWithHitPointsByItsDistance) {
    struct Case {
        std::string name;
        MaterialType material;
        bool scale;
        float healthMultiplier;
        std::string made;
        float hpFactor;  // of the template's, before the health multiplier
    } cases[] = {
        {"stone at 30 units: 30 / 12 of its template", MaterialType::Stone, true, 1, "Stone", 2.5f},
        {"iron at 30 units with a health multiplier of 1.5", MaterialType::Iron, true, 1.5f, "Iron", 2.5f},
        {"a wood guard has half", MaterialType::Wood, false, 1, "Wood", 0.5f},
    };
    for (const Case& c : cases) {
        EnemyRig rig({0, 0, -30}, true);  // the node may lie anywhere: the guard comes beyond the player
        rig.spawner->enemyHealthMultipler = c.healthMultiplier;
        rig.spawner->SpawnSurroundEnemy({10, 0, 10}, c.material, c.scale);
        ASSERT_EQ(rig.spawner->EnemySpawned.size(), 1u) << c.name;
        eng::GameObject& guard = *rig.spawner->EnemySpawned.front();
        EXPECT_EQ(guard.name(), "Tarsk " + c.made + "(Clone)") << c.name;
        EXPECT_NEAR(eng::Distance(guard.transform().position(), {0, 0, -34}), 0, 1e-4f) << c.name;
        // The two factors are applied in turn, each cut down to a whole number. A template of 3
        // with factors 2.5 and 1.5 would give 7 and then 10, while multiplying all at once would
        // give 11.
        const int maxHP = static_cast<int>(c.hpFactor * static_cast<float>(TemplateHp(c.made)));
        const int expected = static_cast<int>(static_cast<float>(maxHP) * c.healthMultiplier);
        // The agent keeps the value from before the health multiplier; only the health component
        // gets the multiplied one.
        EXPECT_EQ(guard.GetComponent<EnemyAgent>()->maxHP, maxHP) << c.name;
        const auto* health = guard.GetComponent<HealthSystem>();
        EXPECT_EQ(health->maxHealth, expected) << c.name;
        EXPECT_EQ(health->health, expected) << c.name;
    }
}

// The two distance cases sit on either side of 11, the camp's radius of 6 plus 5: at 10.9 nothing
// comes, at 11.1 one does.
TEST(Spawner, NoMoreThanTwoLiveAndNoneNearTheCamp) {
    struct Case {
        std::string name;
        Vector3 player;
        int alreadyLive;
        int askedFor;
        int live;
    } cases[] = {
        {"two asked for in one frame while one lives: only the first", kOutside, 1, 2, 2},
        {"none while two live", kOutside, 2, 1, 2},
        {"none within 5 units beyond the camp's radius", {10.9f, 0, 0}, 0, 1, 0},
        {"one just farther out", {11.1f, 0, 0}, 0, 1, 1},
    };
    for (const Case& c : cases) {
        EnemyRig rig(c.player, true);
        for (int i = 0; i < c.alreadyLive; ++i)
            rig.spawner->SpawnSurroundEnemy({}, MaterialType::Stone, false);
        // No frame passes between these calls, so the limit has to take in an enemy made earlier
        // in the same frame.
        for (int i = 0; i < c.askedFor; ++i) rig.spawner->SpawnSurroundEnemy({}, MaterialType::Stone, false);
        EXPECT_EQ(rig.spawner->EnemySpawned.size(), static_cast<size_t>(c.live)) << c.name;
    }
}

TEST(Spawner, ThePlayersDeathClearsEverySpawnedEnemy3SecondsLaterUncounted) {
    EnemyRig rig(kOutside, true);
    rig.spawner->SpawnSurroundEnemy({}, MaterialType::Stone, false);
    rig.spawner->SpawnSurroundEnemy({}, MaterialType::Wood, false);
    // A copy of the references is kept because the spawner empties its own list, and the copies
    // can still tell whether the objects were destroyed.
    std::vector<eng::Ref<eng::GameObject>> spawned = rig.spawner->EnemySpawned;
    rig.driver.Step();
    rig.playerHealth->TakeDamage(1000);
    // The two advances end at 2.9 s and 3.1 s, just before and just after the three second wait.
    rig.driver.Advance(2.9f);
    EXPECT_EQ(rig.spawner->EnemySpawned.size(), 2u) << "not yet";
    rig.driver.Advance(0.2f);
    EXPECT_TRUE(rig.spawner->EnemySpawned.empty());
    for (const auto& enemy : spawned) {
        EXPECT_FALSE(enemy);
        EXPECT_FALSE(RES::EnemyList()->Contains(enemy));
    }
    // Enemies cleared away after the player's death must not be credited as kills.
    EXPECT_EQ(rig.Kills(), 0);
}

TEST(Spawner, AtNightTheNightEnemyComesOnOneDrawInFiveAndWithoutOneNothingChanges) {
    constexpr int kSpawns = 40;
    constexpr int kSeed = 1234;
    const int lucky = NightDraws(kSeed, kSpawns);
    // Without at least one lucky draw the first case would expect no night enemy and prove
    // nothing.
    ASSERT_GT(lucky, 0);
    struct Case {
        std::string name;
        bool night;
        std::vector<std::string> nightEnemies;
        int expectedNightEnemies;
    } cases[] = {
        {"night with a night enemy", true, {"Tarsk Meteorite"}, lucky},
        {"night without one: no swap", true, {}, 0},
        {"day", false, {"Tarsk Meteorite"}, 0},
    };
    for (const Case& c : cases) {
        EnemyRig rig(kOutside, true);
        rig.spawner->currentPrfabs = c.nightEnemies;
        // Declared inside the loop so that the provider is reset before the next case sets up its
        // rig.
        const Night night(c.night);
        // Seeded after the rig is built, so any draws made during setup cannot shift the sequence
        // that NightDraws counted.
        eng::Random::InitState(kSeed);
        int nightEnemies = 0, woodEnemies = 0;
        for (int i = 0; i < kSpawns; ++i) {
            rig.spawner->SpawnSurroundEnemy({}, MaterialType::Wood, false);
            ASSERT_EQ(rig.spawner->EnemySpawned.size(), 1u) << c.name;
            eng::GameObject& enemy = *rig.spawner->EnemySpawned.front();
            (enemy.name() == "Tarsk Meteorite(Clone)" ? nightEnemies : woodEnemies) += 1;
            // Each enemy is taken off the list and destroyed before the next spawn, otherwise the
            // limit of two would stop the loop after its second round and the draws would no
            // longer match the count.
            rig.spawner->RemoveEnemy(enemy);
            eng::Object::Destroy(enemy);
        }
        EXPECT_EQ(nightEnemies, c.expectedNightEnemies) << c.name;
        EXPECT_EQ(woodEnemies, kSpawns - c.expectedNightEnemies) << c.name;
    }
}

// Repeats the night check without setting the provider by hand: here night is switched on through
// the world's own cycle object.
TEST(Spawner, TheWorldsDayNightCycleTellsItWhenNightHasFallen) {
    constexpr int kSpawns = 40;
    constexpr int kSeed = 99;
    const int lucky = NightDraws(kSeed, kSpawns);
    ASSERT_GT(lucky, 0);
    struct Case {
        std::string name;
        bool night, cycleGone;
        std::vector<std::string> nightEnemies;
        int expectedNightEnemies;
    } cases[] = {
        {"the cycle's night with a night enemy", true, false, {"Tarsk Meteorite"}, lucky},
        {"the cycle's night without one: no swap", true, false, {}, 0},
        {"the cycle's day", false, false, {"Tarsk Meteorite"}, 0},
        {"a cycle gone at night leaves day behind", true, true, {"Tarsk Meteorite"}, 0},
    };
    for (const Case& c : cases) {
        EnemyRig rig(kOutside, true);
        Nimbrel::DayNightCycle* cycle = nullptr;
        rig.driver.Build([&] { cycle = &rig.driver.Spawn<Nimbrel::DayNightCycle>("DayNightCycle"); });
        rig.driver.Step();
        rig.spawner->currentPrfabs = c.nightEnemies;
        cycle->ToogleLigt(c.night);
        if (c.cycleGone) {
            // The step after the destruction lets the cycle's removal take effect before the first
            // spawn, which must then see day although night was on when it went.
            eng::Object::Destroy(cycle->gameObject());
            rig.driver.Step();
        }
        eng::Random::InitState(kSeed);
        int nightEnemies = 0;
        for (int i = 0; i < kSpawns; ++i) {
            rig.spawner->SpawnSurroundEnemy({}, MaterialType::Wood, false);
            ASSERT_EQ(rig.spawner->EnemySpawned.size(), 1u) << c.name;
            eng::GameObject& enemy = *rig.spawner->EnemySpawned.front();
            if (enemy.name() == "Tarsk Meteorite(Clone)") ++nightEnemies;
            rig.spawner->RemoveEnemy(enemy);
            eng::Object::Destroy(enemy);
        }
        EXPECT_EQ(nightEnemies, c.expectedNightEnemies) << c.name;
    }
}

// The made-up definition goes to the front of the list because the first one of a material is
// used; placed behind the real stone definition it would not be reached.
TEST(Spawner, ADefinitionNamingAnUnknownTemplateSpawnsNothingWithOneLogLine) {
    EnemyRig rig(kOutside, true);
    rig.driver.Step();
    auto ghost = std::make_shared<EnemySO>();
    ghost->prefab = "Tarsk Ghost";
    ghost->materialType = MaterialType::Stone;
    rig.spawner->Enemys.insert(rig.spawner->Enemys.begin(), ghost);
    rig.spawner->SpawnSurroundEnemy({}, MaterialType::Stone, false);
    EXPECT_TRUE(rig.spawner->EnemySpawned.empty());
    EXPECT_EQ(std::ranges::count_if(rig.driver.log(),
                                    [](const eng::LogLine& line) {
                                        return line.text.find("Tarsk Ghost") != std::string::npos;
                                    }),
              1);
}

TEST(Spawner, FindsTheFirstDefinitionOfAMaterialAndNoneForAMaterialWithoutOne) {
    EnemyRig rig(kOutside, true);
    rig.driver.Step();
    ASSERT_EQ(rig.spawner->Enemys.size(), 10u) << "every definition under EnemyTarsk";
    EXPECT_EQ(rig.spawner->FindEnemy(MaterialType::Obsidian), "Tarsk Obsidian");
    // Keeps just the first definition, which is not the obsidian one, so the search runs over a
    // list that has entries but no match.
    rig.spawner->Enemys.erase(rig.spawner->Enemys.begin() + 1, rig.spawner->Enemys.end());
    EXPECT_EQ(rig.spawner->FindEnemy(MaterialType::Obsidian), "");
    rig.spawner->SpawnSurroundEnemy({}, MaterialType::Obsidian, true);
    EXPECT_TRUE(rig.spawner->EnemySpawned.empty()) << "no definition: nothing, and nothing said";
}

// The enemy is made to survive the scene load, since otherwise the load itself would remove it and
// hide whether the clear still ran. One second before the change and three after it add up to more
// than the three second wait.
TEST(Spawner, APendingClearEndsWithTheSpawnerAcrossASceneChange) {
    EnemyRig rig(kOutside, true);
    rig.spawner->SpawnSurroundEnemy({}, MaterialType::Stone, false);
    eng::Ref<eng::GameObject> kept(rig.spawner->EnemySpawned.front());
    eng::DontDestroyOnLoad(*kept);  // outlives the scene, as if carried over
    rig.driver.Step();
    rig.playerHealth->TakeDamage(1000);
    rig.driver.Advance(1);
    eng::SceneManager::LoadSceneNow("LevelScene");
    rig.driver.Advance(3);
    EXPECT_TRUE(kept) << "the spawner that would have cleared it is gone, and its wait with it";
}

// The distance limit is 4 × 6 = 24 units: the gold node lies about 26.9 from the origin and gets a
// guard, while the near stone lies about 14.1 out and gets none.
TEST(Spawner, SpawnOutSidePutsAGuardBesideEveryFarNodeItKnowsByName) {
    EnemyRig rig(kOutside, true);
    struct Node {
        std::string name;
        Vector3 at;
        std::string guard;  // empty for none
    } nodes[] = {
        {"Trees 1", {30, 0, 0}, "Tarsk Wood(Clone)"},
        {"Iron Stone", {0, 0, 30}, "Tarsk Iron(Clone)"},  // the first name that matches wins
        {"Gold 2", {-25, 0, -10}, "Tarsk Gold(Clone)"},
        {"Copper 1", {0, 0, -30}, ""},    // a name it does not know
        {"Stone near", {10, 0, 10}, ""},  // within four camp radii
    };
    rig.driver.Build([&] {
        auto& root = rig.driver.Spawn("RootMaterial");
        for (const Node& node : nodes) {
            auto& child = eng::GameObject::Create(node.name, &root.transform());
            child.transform().SetPosition(node.at);
        }
        rig.spawner->RootMaterial = &root;
    });
    rig.spawner->StartTask(rig.spawner->SpawnOutSide());
    // The checks fall at 0.15 s and 0.25 s, either side of the 200 ms delay.
    rig.driver.Advance(0.15f);
    EXPECT_EQ(rig.Count("Tarsk Wood(Clone)"), 0) << "200 ms first";
    rig.driver.Advance(0.1f);
    EXPECT_TRUE(rig.driver.LogContains("posisi Material (30.00, 0.00, 0.00)"));
    for (const Node& node : nodes) {
        if (node.guard.empty()) continue;
        const auto guards = eng::GameObject::FindGameObjectsWithTag("Enemy");
        const auto beside = std::ranges::find_if(
            guards, [&](const eng::GameObject* guard) { return guard->name() == node.guard; });
        ASSERT_NE(beside, guards.end()) << node.name;
        const Vector3 at = (*beside)->transform().position();
        // Measured on the ground plane, so a difference in height between guard and node does not
        // count.
        const float away = std::hypot(at.x - node.at.x, at.z - node.at.z);
        EXPECT_GE(away, 1.5f) << node.name;
        EXPECT_LE(away, 2.0f) << node.name;
    }
    // Three in total also proves that the unknown name and the near node got no guard.
    EXPECT_EQ(eng::GameObject::FindGameObjectsWithTag("Enemy").size(), 3u);
    EXPECT_TRUE(rig.spawner->EnemySpawned.empty()) << "these guards are not the spawner's";
}
