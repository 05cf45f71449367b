/*
 * Checks which object the player's targeting picks, how often it picks again, and what a new
 * target sets off: the marker, the weapon in hand and a guard. TargetingRig builds a player and a
 * home spawner, and its helpers put objects on the hittable list, with enemies on the spawner's
 * list too. A test changes those lists or positions, steps the driver past the next evaluation and
 * then reads the targeting's public fields. Nothing is picked between evaluations, so a change
 * shows only after that step, apart from the player going down, which acts at once.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/Prefabs.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/LineRenderer.h"
#include "engine/testing/Driver.h"
#include "game/combat/RES.h"
#include "game/combat/Spawner.h"
#include "game/combat/TargetSystem.h"
#include "game/combat/WeaponSystem.h"
#include "game/core/DATA.h"
#include "game/core/GameplayManager.h"
#include "game/home/MaterialScript/MaterialBase.h"
#include "game/home/MaterialScript/MaterialFactory.h"

using eng::GameObject;
using eng::Vector3;
using eng::testing::Driver;

namespace {

// The distance that targeting reports while it has no target.
constexpr float kInfinity = std::numeric_limits<float>::infinity();
// Frames of 10 ms are fine enough to tell when in the 0.3 s interval an evaluation falls.
constexpr float kStep = 0.01f;

// A player with targeting at the origin (radius 10) and the hittable objects it may pick.
// With weapons, the player also has its animated model as first child and a hand to hold them.
struct TargetingRig {
    // The driver is declared first, so it is built before the objects that live in its world and
    // destroyed after the members below.
    Driver driver;
    std::shared_ptr<PlayerSO> sheet = RES::PlayerData();
    GameObject* player = nullptr;
    TargetSystem* targeting = nullptr;
    eng::Animator* animator = nullptr;
    Spawner* spawner = nullptr;  // targeting hunts the enemies it made

    explicit TargetingRig(bool withWeapons = false) {
        // One test sets this to 0 to put the player down, so each rig starts from a living value.
        sheet->currentHealth = 35;
        driver.Build([&] {
            spawner = &driver.Spawn<Spawner>("Spawner");
            player = &driver.Spawn("Player");
            player->SetTag("Player");
            targeting = &player->AddComponent<TargetSystem>();
            if (withWeapons) {
                // The model has to be created before the hand, because it must be the player's
                // first child.
                animator = &GameObject::Create("Model", &player->transform()).AddComponent<eng::Animator>();
                animator->SetRuntimeAnimatorController(
                    eng::Resources::Load<eng::AnimatorController>("Animation/Controllers/Player"));
                auto& hand = GameObject::Create("Hand", &player->transform());
                player->AddComponent<WeaponSystem>().rightHand = &hand;
            }
        });
    }

    // Joins the hittable list, as enemies and material nodes do when they appear; an enemy is
    // one the home spawner made.
    GameObject& Hittable(const std::string& tag, Vector3 position) {
        // An object made here has a tag and a position but no material component. That is enough
        // for choosing a target; tests about tools or guards use Node for their materials.
        GameObject& object = driver.Spawn(tag, position);
        object.SetTag(tag);
        RES::EnemyList()->Add(&object);
        if (tag == "Enemy") spawner->EnemySpawned.emplace_back(&object);
        return object;
    }
    // A material node as the field places one, listed as hittable.
    GameObject& Node(const std::string& material, Vector3 position) {
        // Builds the node from its material definition, so it carries the MaterialBase that the
        // guard tests read.
        eng::Transform* node =
            MaterialFactory::SummonMaterial(eng::Resources::Load<MaterialSO>("Material/" + material));
        node->SetPosition(position);
        RES::EnemyList()->Add(&node->gameObject());
        return node->gameObject();
    }
    // Takes the object off both lists but leaves it alive in the scene, so a target lost
    // afterwards is lost through the lists and not through destruction.
    void Leave(GameObject& object) {
        RES::EnemyList()->Remove(&object);
        spawner->RemoveEnemy(object);
    }
    // Steps past the next evaluation.
    void NextEvaluation() { driver.Advance(TargetSystem::kEvaluationInterval + kStep, kStep); }

    // Seconds of scaled time until the target's distance is no longer `from`.
    float SecondsUntilDistanceChanges(float from) {
        // Exact comparison works because the distance is only rewritten by an evaluation. The cap
        // of 2 s makes a missed evaluation return a value far from 0.3, which fails the caller's
        // check instead of looping for ever.
        float waited = 0;
        while (targeting->currentTargetDistance == from && waited < 2) {
            driver.Step(1, kStep);
            waited += kStep;
        }
        return waited;
    }
};

}  // namespace

// The radius is 10. Enemies count up to and including 11 and beat any node, and among them the
// order of spawning decides, not the distance. Nodes must be nearer than 10, and there the nearest
// wins.
TEST(TargetSystem, SpawnedEnemiesWithinReachComeFirstThenTheNearestNodeInRange) {
    struct Entry {
        std::string tag;
        Vector3 position;
    };
    struct Case {
        std::string name;
        std::vector<Entry> entries;  // in list order
        int expected;                // index of the target, -1 for none
        float distance;
    };
    const std::string enemy = "Enemy", node = "MaterialPickup";
    // The last case separates the two ways of measuring: a node at (6, 8, 0) is exactly 10 away in
    // space and so out of range, but only 6 away on the ground.
    const Case cases[] = {
        {"an enemy half a unit beyond the radius beats a node at 1",
         {{node, {1, 0, 0}}, {enemy, {10.5f, 0, 0}}},
         1,
         10.5f},
        {"an enemy at exactly radius + 1 is chosen", {{enemy, {0, 0, 11}}}, 0, 11},
        {"an enemy beyond radius + 1 leaves the node", {{enemy, {11.05f, 0, 0}}, {node, {3, 0, 0}}}, 1, 3},
        {"the earlier spawned enemy wins, even farther", {{enemy, {9, 0, 0}}, {enemy, {2, 0, 0}}}, 0, 9},
        {"a node at exactly the radius is out", {{node, {10, 0, 0}}}, -1, kInfinity},
        {"of equally near nodes the first wins", {{node, {0, 0, 4}}, {node, {4, 0, 0}}}, 0, 4},
        {"a later, nearer node wins", {{node, {5, 0, 0}}, {node, {3, 0, 0}}}, 1, 3},
        {"distance is measured in three dimensions", {{node, {6, 8, 0}}}, -1, kInfinity},
    };
    for (const Case& c : cases) {
        TargetingRig rig;
        std::vector<GameObject*> objects;
        // Adding in entry order matters, since the ties and the spawned-first rule depend on the
        // order of the lists.
        for (const Entry& e : c.entries) objects.push_back(&rig.Hittable(e.tag, e.position));
        rig.driver.Step(1, kStep);  // targeting starts and evaluates at once

        GameObject* expected = c.expected < 0 ? nullptr : objects[static_cast<size_t>(c.expected)];
        EXPECT_EQ(rig.targeting->currentTarget.get(), expected) << c.name;
        EXPECT_FLOAT_EQ(rig.targeting->currentTargetDistance, c.distance) << c.name;
    }
}

// Shows the interval three ways: by a target that leaves, by one that moves, and by a pause.
TEST(TargetSystem, ReevaluatesEveryThreeTenthsOfASecondOfGameTime) {
    TargetingRig rig;
    GameObject& first = rig.Hittable("MaterialPickup", {2, 0, 0});
    GameObject& second = rig.Hittable("MaterialPickup", {4, 0, 0});
    rig.driver.Step(1, kStep);
    ASSERT_EQ(rig.targeting->currentTarget.get(), &first);

    // The node is depleted: it leaves the list, and the next evaluation takes the other one.
    rig.Leave(first);
    // The tolerance of one and a half steps accepts 0.285 to 0.315 s, which allows for the
    // evaluation landing one frame late.
    EXPECT_NEAR(rig.SecondsUntilDistanceChanges(2), 0.3f, kStep * 1.5f);
    EXPECT_EQ(rig.targeting->currentTarget.get(), &second);
    EXPECT_FLOAT_EQ(rig.targeting->currentTargetDistance, 4);

    // Re-finding the same target only updates its distance.
    second.transform().SetPosition({0, 0, 6});
    EXPECT_NEAR(rig.SecondsUntilDistanceChanges(4), 0.3f, kStep * 1.5f);
    EXPECT_EQ(rig.targeting->currentTarget.get(), &second);

    // Paused, nothing is evaluated.
    rig.Leave(second);
    // Sixty frames are 0.6 s of real time, twice the interval, yet the target that already left
    // the list must stay.
    eng::Time::timeScale = 0;
    rig.driver.Step(60, kStep);
    EXPECT_EQ(rig.targeting->currentTarget.get(), &second);
    eng::Time::timeScale = 1;
    // With time running again, 31 frames make 0.31 s, just over one full interval.
    rig.driver.Step(31, kStep);
    EXPECT_EQ(rig.targeting->currentTarget.get(), nullptr);
    EXPECT_EQ(rig.targeting->currentTargetDistance, kInfinity);
}

TEST(TargetSystem, DrawsTheRangeCircleAndKeepsTheMarkerOverTheTarget) {
    TargetingRig rig;
    GameObject* line = nullptr;
    // Only the tree and the line renderer are handed over; the marker and the range display are
    // found by targeting among the tree's children when it starts.
    rig.driver.Build([&] {
        auto& tree = GameObject::Create("SystemTree", &rig.player->transform());
        GameObject::Create("RangeDisplay", &tree.transform());
        auto& marker = GameObject::Create("TargetDisplay", &tree.transform());
        marker.transform().SetLocalPosition({0, 2, 0});
        line = &GameObject::Create("Range", &rig.player->transform());
        line->transform().SetLocalPosition({0, 0.5f, 0});
        rig.targeting->systemTree = &tree;
        rig.targeting->lineRenderer = &line->AddComponent<eng::LineRenderer>();
    });
    rig.driver.Step(1, kStep);
    GameObject& marker = *rig.targeting->targetDisplay;
    // Both the marker and the line leave the player at the start, so the player's movement no
    // longer carries them and targeting has to place them itself.
    EXPECT_EQ(marker.transform().parent(), nullptr);
    EXPECT_FALSE(marker.activeSelf()) << "hidden while there is no target";
    EXPECT_EQ(line->transform().parent(), nullptr);
    EXPECT_TRUE(rig.targeting->rangeDisplay);

    GameObject& node = rig.Hittable("MaterialPickup", {3, 0, 4});
    // Moves the player away from the origin so that following the player and following the target
    // give different positions. The node is then about 5.4 units away, well in range.
    rig.player->transform().SetPosition({1, 0, -1});
    rig.NextEvaluation();
    ASSERT_EQ(rig.targeting->currentTarget.get(), &node);
    EXPECT_TRUE(marker.activeSelf());
    EXPECT_EQ(marker.transform().position(), Vector3(3, 2, 4)) << "over the target, at its own height";
    EXPECT_EQ(line->transform().position(), Vector3(1, 0.5f, -1)) << "under the player, at its own height";

    // Twenty points lie 18 degrees apart, so point 5 is a quarter turn and point 10 a half turn.
    // They are centred on zero although the player stands at (1, 0, -1), because the line object
    // itself is moved under the player.
    rig.targeting->radius = 2;
    rig.driver.Step(1, kStep);
    const auto& points = rig.targeting->lineRenderer->positions;
    ASSERT_EQ(points.size(), 20u);
    EXPECT_NEAR(glm::distance(points[0], Vector3(2, 0.1f, 0)), 0, 1e-5f);
    EXPECT_NEAR(glm::distance(points[5], Vector3(0, 0.1f, 2)), 0, 1e-5f);
    EXPECT_NEAR(glm::distance(points[10], Vector3(-2, 0.1f, 0)), 0, 1e-5f);
}

TEST(TargetSystem, WhileThePlayerIsDownTheTargetIsDroppedAndTheCircleHidden) {
    TargetingRig rig;
    auto& line = GameObject::Create("Range", &rig.player->transform());
    rig.targeting->lineRenderer = &line.AddComponent<eng::LineRenderer>();
    GameObject& node = rig.Hittable("MaterialPickup", {2, 0, 0});
    rig.driver.Step(1, kStep);
    ASSERT_EQ(rig.targeting->currentTarget.get(), &node);

    rig.sheet->currentHealth = 0;
    // Seventy frames are 0.7 s and span two evaluations, so the check covers both the immediate
    // drop and any later attempt to pick the node again while it is still listed.
    for (int frame = 0; frame < 70; ++frame) {
        rig.driver.Step(1, kStep);
        EXPECT_EQ(rig.targeting->currentTarget.get(), nullptr) << "frame " << frame;
        EXPECT_FALSE(line.activeSelf()) << "frame " << frame;
    }

    rig.sheet->currentHealth = 35;
    rig.NextEvaluation();
    EXPECT_EQ(rig.targeting->currentTarget.get(), &node);
    EXPECT_TRUE(line.activeSelf());
}

// Follows one player through a chain of targets, checking the weapon, the chopping flag, the
// animation speed and the fighting state after each change.
TEST(TargetSystem, ANewTargetPutsTheMatchingWeaponInHand) {
    TargetingRig rig(true);
    // The player's data and the manager are in place before the first step, after which the
    // equipped pickaxe must already be the current weapon.
    DATA& data = rig.driver.Spawn<DATA>("DATA");
    data.playerData.myWeapons = {{"3_Pickaxe", true, true, true}, {"5_Pickaxe", true, true, false}};
    auto& hub = rig.driver.Spawn<GameplayManager>("GameplayManager");
    auto load = [](const std::string& path) { return eng::Resources::Load<WeaponSO>(path); };
    rig.driver.Step(1, kStep);
    ASSERT_EQ(rig.sheet->weapon, load("Pickaxe/3_Pickaxe")) << "the equipped pickaxe at start";

    // Each target takes over from the one before it, which is of another kind.
    struct Case {
        std::string name;
        std::string material;  // empty for an enemy
        std::string weapon;
        bool chopping;
        float attackSpeed;
        bool fighting;
    };
    const Case cases[] = {
        {"a tree takes the chopping tool", "Wood", "Cobbleton/Chopping", true, 0.75f, false},
        {"an enemy takes the fight weapon", "", "Cobbleton/Fight", false, 1, true},
        {"a rock takes the equipped pickaxe", "Stone", "Pickaxe/3_Pickaxe", false, 1, false},
        {"a tree after a rock", "Wood", "Cobbleton/Chopping", true, 0.75f, false},
        {"ore takes the equipped pickaxe", "Iron", "Pickaxe/3_Pickaxe", false, 1, false},
    };
    GameObject* previous = nullptr;
    for (const Case& c : cases) {
        // All targets stand at the same spot, so the old one must go first: of equally near nodes
        // the earlier would win, and an enemy would beat any node.
        if (previous) rig.Leave(*previous);
        const Vector3 at{2, 0, 0};
        GameObject& target = c.material.empty() ? rig.Hittable("Enemy", at) : rig.Node(c.material, at);
        rig.NextEvaluation();
        ASSERT_EQ(rig.targeting->currentTarget.get(), &target) << c.name;
        EXPECT_EQ(rig.sheet->weapon, load(c.weapon)) << c.name;
        EXPECT_EQ(rig.targeting->isChopping, c.chopping) << c.name;
        EXPECT_FLOAT_EQ(rig.animator->GetFloat("AttackSpeed"), c.attackSpeed) << c.name;
        EXPECT_EQ(hub.GetIsFighting(), c.fighting) << c.name;
        previous = &target;
    }
    GameObject& ore = *previous;

    // Another node reloads the mining tool, and with it the pickaxe equipped now.
    data.playerData.myWeapons[0].isEquip = false;
    data.playerData.myWeapons[1].isEquip = true;
    // At distance 1 this node is nearer than the ore at 2, so it takes over while the ore is still
    // listed.
    GameObject& stone = rig.Node("Stone", {1, 0, 0});
    rig.NextEvaluation();
    EXPECT_EQ(rig.targeting->currentTarget.get(), &stone);
    EXPECT_EQ(rig.sheet->weapon, load("Pickaxe/5_Pickaxe"));

    // Node, nothing, the same node: the tool is put in hand again.
    eng::Ref<GameObject> holder = WeaponSystem::instance->rightHandTemp;
    rig.Leave(stone);
    // The ore has to leave as well, or it would become the target and there would be no moment
    // without one.
    rig.Leave(ore);
    rig.NextEvaluation();
    EXPECT_EQ(rig.targeting->currentTarget.get(), nullptr);
    EXPECT_TRUE(holder) << "losing the target leaves the tool in hand";
    RES::EnemyList()->Add(&stone);
    rig.NextEvaluation();
    EXPECT_EQ(rig.targeting->currentTarget.get(), &stone);
    EXPECT_FALSE(holder) << "the old holder was replaced";
    EXPECT_TRUE(WeaponSystem::instance->rightHandTemp);
}

// Time is frozen after the wait starts, so only a wait on real time can end. The checks fall at
// 119.9 s and 120.1 s.
TEST(TargetSystem, TheGuardWaitLastsTwoMinutesOfRealTime) {
    TargetingRig rig;
    rig.driver.Step(1, kStep);
    rig.targeting->StartTask(rig.targeting->WaitSpawnTimer());
    // The flag is already up without a frame having passed, so the task sets it before its first
    // wait.
    EXPECT_TRUE(rig.targeting->waitSpawn);
    eng::Time::timeScale = 0;
    rig.driver.Advance(119.9f, 0.1f);
    EXPECT_TRUE(rig.targeting->waitSpawn);
    rig.driver.Advance(0.2f, 0.1f);
    EXPECT_FALSE(rig.targeting->waitSpawn);
}

TEST(TargetSystem, ANewlyTargetedNodeCallsAGuardOfItsMaterialFromTheHomeSpawner) {
    TargetingRig rig;
    rig.spawner->player = rig.player;
    // At 20 units from the origin the player is far enough from the camp for the spawner to make
    // guards.
    rig.player->transform().SetPosition({20, 0, 0});
    rig.driver.Step(1, kStep);
    auto dropGuards = [&] {
        // The guards must go because a listed enemy within reach beats any node, and the gold node
        // below could then not be targeted. They are destroyed before the list is cleared, while
        // it still refers to them.
        for (const auto& guard : rig.spawner->EnemySpawned) eng::Object::Destroy(*guard);
        rig.spawner->EnemySpawned.clear();
    };

    GameObject& iron = rig.Node("Iron", {21, 0, 0});
    rig.NextEvaluation();
    ASSERT_EQ(rig.targeting->currentTarget.get(), &iron);
    ASSERT_EQ(rig.spawner->EnemySpawned.size(), 1u);
    EXPECT_EQ(rig.spawner->EnemySpawned.front()->name(), "Tarsk Iron(Clone)");
    EXPECT_TRUE(iron.GetComponent<MaterialBase>()->isSpawnedGuard) << "the node's own cooldown runs";
    EXPECT_TRUE(rig.targeting->waitSpawn);
    dropGuards();

    // While the wait runs, a newly targeted node of any material calls none.
    rig.Leave(iron);
    GameObject& gold = rig.Node("Gold", {21, 0, 0.5f});
    rig.NextEvaluation();
    ASSERT_EQ(rig.targeting->currentTarget.get(), &gold);
    EXPECT_TRUE(rig.spawner->EnemySpawned.empty());
    // A node turned down by the running wait does not start its own cooldown, unlike the iron node
    // that got a guard.
    EXPECT_FALSE(gold.GetComponent<MaterialBase>()->isSpawnedGuard);
}

TEST(TargetSystem, ATreeCallsAGuardInAboutOneCaseOfThreeAndStartsBothWaitsEitherWay) {
    // The first draw of each seed decides: at most 0.333 calls a guard.
    int calling = -1, quiet = -1;
    // Looks for one seed of each kind, so the test does not depend on which numbers a given seed
    // yields. Each variable keeps the latest seed of its kind until both are found: if 1 and 2 are
    // quiet and 3 calls, the result is 2 and 3.
    for (int seed = 1; seed < 100 && (calling < 0 || quiet < 0); ++seed) {
        eng::Random::InitState(seed);
        (eng::Random::value() <= 0.333f ? calling : quiet) = seed;
    }
    for (const auto& [seed, guards] : {std::pair{calling, 1u}, std::pair{quiet, 0u}}) {
        TargetingRig rig;
        rig.spawner->player = rig.player;
        rig.player->transform().SetPosition({20, 0, 0});
        rig.driver.Step(1, kStep);
        GameObject& tree = rig.Node("Wood", {21, 0, 0});
        // Seeded only after the tree is built and the rig has started, so that the first draw
        // belongs to the evaluation that targets the tree.
        eng::Random::InitState(seed);
        rig.NextEvaluation();
        ASSERT_EQ(rig.targeting->currentTarget.get(), &tree);
        ASSERT_EQ(rig.spawner->EnemySpawned.size(), guards) << "seed " << seed;
        if (guards) {
            EXPECT_EQ(rig.spawner->EnemySpawned.front()->name(), "Tarsk Wood(Clone)");
        }
        // Both waits are checked for the quiet seed too: the draw decides only about the guard, so
        // a tree that calls none still uses up its turn.
        EXPECT_TRUE(rig.targeting->waitSpawn) << "seed " << seed;
        EXPECT_TRUE(tree.GetComponent<MaterialBase>()->isSpawnedGuard) << "seed " << seed;
    }
}
