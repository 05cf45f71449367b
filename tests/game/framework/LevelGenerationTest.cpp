/*
 * Checks that a level generator spends its budget on tiers of groups, refuses what it cannot
 * build, and gives the entrance back when the level goes. FourTiers supplies a generator with one
 * group per tier, so the groups placed show exactly what was spent. Generate fills the list of
 * level objects and hides the entrance; DestroyLevel, a second Generate or a portal undoes both.
 * The last tests reach the generator through a trigger and portals, with a player. Destroyed
 * objects are gone only after a driver step, so tests step before they look for them.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "FrameworkRig.h"
#include "engine/assets/Prefabs.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Driver.h"
#include "game/TolvaneEngine/Scripts/Actors/TolvaneMover.h"
#include "game/TolvaneEngine/Scripts/LevelGeneration/Group.h"
#include "game/TolvaneEngine/Scripts/LevelGeneration/LevelGenerationTrigger.h"
#include "game/TolvaneEngine/Scripts/LevelGeneration/LevelGenerator.h"
#include "game/TolvaneEngine/Scripts/LevelGeneration/Portal.h"
#include "game/TolvaneEngine/Scripts/LevelGeneration/Tile.h"

using eng::GameObject;
using eng::Vector3;
using eng::testing::Driver;
using framework_rig::LogLinesWith;
using namespace TolvaneEngine;

namespace {

// Tiers run from 0 to 3, and a group of tier n costs n from the budget, so tier 0 is free.
constexpr int kTiers = 4;

// This name is the key the prefab is registered under and, with "(Clone)" added, what TiersPlaced
// looks for, so both uses must keep the same form.
std::string TierGroup(int tier) {
    return "Test Group Tier " + std::to_string(tier);
}

void RegisterTierGroups() {
    // An empty root with a Group component is enough for a group to be placed and counted.
    for (int tier = 0; tier < kTiers; ++tier)
        eng::Prefabs::Register(TierGroup(tier), [](GameObject& root) { root.AddComponent<Group>(); });
}

// A generator of one level with four tiers of one group each, the sample's tile and portal.
std::shared_ptr<LevelGenerator> FourTiers() {
    RegisterTierGroups();
    // Built anew for each caller instead of loaded, so a test can spoil its definition without
    // touching another's. It becomes the generator's only level, with index 0.
    auto definition = std::make_shared<LevelGeneratorDefinition>();
    definition->name = "Test Level";
    for (int tier = 0; tier < kTiers; ++tier) definition->_spawnableGroups.push_back({{TierGroup(tier)}});
    definition->levelEndGroup.Group = {"Tolvane Group Chest"};
    definition->_tile = "Tolvane Tile";
    auto generator = std::make_shared<LevelGenerator>();
    generator->name = "Test Generator";
    generator->_data = {definition};
    generator->_townPortal = "Tolvane Portal";
    return generator;
}

// How many content groups of each tier the level holds.
std::array<int, kTiers> TiersPlaced(LevelGenerator& generator) {
    std::array<int, kTiers> counts{};
    for (const auto& object : generator._instantiatedLevel) {
        // A reference to a destroyed object tests false and is skipped.
        if (!object) continue;
        // Content groups are direct children of the objects in the list. The closing group has
        // another name and is not counted.
        for (eng::Transform* child : object->transform().children())
            for (int tier = 0; tier < kTiers; ++tier)
                if (child->gameObject().name() == TierGroup(tier) + "(Clone)") ++counts[tier];
    }
    return counts;
}

}  // namespace

TEST(LevelGeneration, BudgetNeverGoesNegative) {
    // Three tiles at 3 each can spend 9 at most: 9 buys three groups of tier 3 and leaves 0, 12
    // buys the same and leaves 3, and 0 affords only the free tier. No seed is set for these
    // cases, so the result must not depend on the draw.
    const struct {
        int budget;
        std::array<int, kTiers> tiers;
    } cases[] = {{9, {0, 0, 0, 3}}, {12, {0, 0, 0, 3}}, {0, {3, 0, 0, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.budget);
        Driver driver;
        auto generator = FourTiers();
        GameObject* entrance = nullptr;
        driver.Build([&] { entrance = &driver.Spawn("Entrance"); });
        ASSERT_TRUE(generator->Generate(0, c.budget, 3, {10, 0, 0}, {-3, 0, -3}, *entrance));
        EXPECT_EQ(TiersPlaced(*generator), c.tiers);
        EXPECT_EQ(generator->_instantiatedLevel.size(), 7u) << "3 content tiles + 3 and the back portal";
        EXPECT_FALSE(entrance->activeSelf());
        EXPECT_TRUE(driver.LogContains("Test Generator generated level 0 of 3 tiles, budget left " +
                                       std::to_string(c.budget >= 9 ? c.budget - 9 : 0)));
    }
    // With 4 to spend on three tiles the mix depends on the draw, so a rule is checked instead of
    // a fixed result. Tiers 3, 1 and 0, for instance, spend 3 + 1 + 0 = 4 and leave 0. The rest
    // that is logged must agree with the groups really placed.
    for (int seed = 0; seed < 30; ++seed) {
        SCOPED_TRACE(seed);
        Driver driver;
        eng::Random::InitState(seed);
        auto generator = FourTiers();
        GameObject* entrance = nullptr;
        driver.Build([&] { entrance = &driver.Spawn("Entrance"); });
        ASSERT_TRUE(generator->Generate(0, 4, 3, Vector3(0), Vector3(0), *entrance));
        const auto tiers = TiersPlaced(*generator);
        const int spent = tiers[1] + 2 * tiers[2] + 3 * tiers[3];
        EXPECT_LE(spent, 4);
        EXPECT_TRUE(driver.LogContains("budget left " + std::to_string(4 - spent)));
    }
}

TEST(LevelGeneration, ALevelItCannotBuildIsRefusedLoggedAndTheEntranceStays) {
    const struct {
        const char* what;
        int level, tileLength;
        // Null leaves the definition whole; those cases go wrong through the level or length
        // argument alone.
        void (*spoil)(LevelGeneratorDefinition&);
        const char* line;
    } cases[] = {
        {"level above", 1, 3, nullptr, "no level generated: Test Generator has no level 1"},
        {"level below", -1, 3, nullptr, "no level generated: Test Generator has no level -1"},
        {"negative length", 0, -2, nullptr, "no level generated: a level cannot be -2 tiles long"},
        {"empty tier", 0, 3, [](LevelGeneratorDefinition& d) { d._spawnableGroups[2].Group.clear(); },
         "no level generated: Test Level has no groups in tier 2"},
        {"no tiers", 0, 3, [](LevelGeneratorDefinition& d) { d._spawnableGroups.clear(); },
         "no level generated: Test Level has no tiers"},
        {"no closing", 0, 3, [](LevelGeneratorDefinition& d) { d.levelEndGroup.Group.clear(); },
         "no level generated: Test Level has no closing groups"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Driver driver;
        auto generator = FourTiers();
        if (c.spoil) c.spoil(*generator->_data[0]);
        GameObject* entrance = nullptr;
        driver.Build([&] { entrance = &driver.Spawn("Entrance"); });
        // A refusal must come before anything is built or hidden: the entrance stays shown, the
        // list stays empty and the reason is logged exactly once. No seed is set, so the empty
        // tier must be refused whether or not a draw would reach it.
        EXPECT_FALSE(generator->Generate(c.level, 3, c.tileLength, Vector3(0), Vector3(0), *entrance));
        EXPECT_TRUE(entrance->activeSelf());
        EXPECT_TRUE(generator->_instantiatedLevel.empty());
        EXPECT_EQ(LogLinesWith(driver, c.line), 1);
    }
}

TEST(LevelGeneration, ASecondEntranceTearsTheFirstLevelDown) {
    Driver driver;
    auto generator = FourTiers();
    GameObject *first = nullptr, *second = nullptr;
    driver.Build([&] {
        first = &driver.Spawn("First");
        second = &driver.Spawn("Second");
    });
    generator->Generate(0, 9, 3, Vector3(0), Vector3(0), *first);
    // A copy, because the generator's own list is replaced by the second level. The copied
    // references turn false once their objects are destroyed.
    std::vector<eng::Ref<GameObject>> firstLevel = generator->_instantiatedLevel;
    generator->Generate(0, 9, 2, {0, 0, 50}, Vector3(0), *second);
    driver.Step();
    EXPECT_TRUE(first->activeSelf());
    EXPECT_FALSE(second->activeSelf());
    // Two content tiles and the same four other objects make 6, where three tiles made 7; a
    // leftover of the first level would raise the count.
    EXPECT_EQ(generator->_instantiatedLevel.size(), 6u);
    for (const auto& object : firstLevel) EXPECT_FALSE(object) << "the first level is gone";
    generator->DestroyLevel();
    driver.Step();
    EXPECT_TRUE(second->activeSelf());
    EXPECT_FALSE(generator->HasLevel());
}

TEST(LevelGeneration, ASceneChangeClearsTheGeneratorsSceneReferences) {
    eng::SceneManager::Register("Level Generation Empty", 91, [](eng::Scene&) {});
    Driver driver;
    // The test holds the generator, not the scene, so it outlives the scene change while its
    // entrance and level objects do not. It has to let go of them, or the next teardown would
    // reach for objects that are gone.
    auto generator = FourTiers();
    GameObject* entrance = nullptr;
    driver.Build([&] { entrance = &driver.Spawn("Entrance"); });
    generator->Generate(0, 9, 3, Vector3(0), Vector3(0), *entrance);
    driver.LoadScene("Level Generation Empty");
    driver.Step();
    EXPECT_FALSE(generator->_levelEntrance);
    EXPECT_FALSE(generator->HasLevel());
    EXPECT_TRUE(generator->_instantiatedLevel.empty());
    generator->DestroyLevel();  // nothing left to touch
    GameObject* next = nullptr;
    // The generator must stay usable: an entrance in the new scene gets a full level of 7 objects
    // again.
    driver.Build([&] { next = &driver.Spawn("Next Entrance"); });
    EXPECT_TRUE(generator->Generate(0, 9, 3, Vector3(0), Vector3(0), *next));
    EXPECT_EQ(generator->_instantiatedLevel.size(), 7u);
}

namespace {

// The sample's player beside an entrance with its trigger; the tests call the trigger callbacks.
struct Entrance {
    Driver driver;
    std::shared_ptr<LevelGenerator> generator = FourTiers();
    LevelGenerationTrigger* trigger = nullptr;
    GameObject* player = nullptr;
    eng::Collider* body = nullptr;

    Entrance() {
        driver.Build([&] {
            // The box is 2 wide at x = 10, where the player is placed too, so the player stands in
            // the entrance from the start. The level's starting point at x = 14 lies outside the
            // box.
            auto& object = driver.Spawn("Entrance", {10, 0, 0});
            auto& box = object.AddComponent<eng::BoxCollider>();
            box.isTrigger = true;
            box.size = {2, 2, 2};
            trigger = &object.AddComponent<LevelGenerationTrigger>();
            trigger->_levelGenerator = generator;
            auto& start = GameObject::Create("Start");
            start.transform().SetPosition({14, 0, 0});
            trigger->_levelStartingPoint = start;
            trigger->_backPortalSpawnPoint = {-3, 0, -3};
            trigger->_difficulty = 9;
            player = eng::Instantiate("Player", Vector3(10, 0, 0));
            body = player->GetComponent<eng::Collider>();
        });
        driver.Step();
    }
    // Tells the portals apart by their flag: false finds the back portal, true the far one. Call
    // it after the trigger has built a level; with no matching portal it gives null.
    Portal* PortalOf(bool teleporting) {
        for (auto* portal : eng::FindObjectsOfType<Portal>())
            if (portal->_shouldTeleport == teleporting) return portal;
        return nullptr;
    }
};

}  // namespace

TEST(LevelGeneration, TheEntranceShownAgainWaitsForThePlayerStillInsideToLeave) {
    Entrance e;
    ASSERT_NE(e.body, nullptr);
    e.trigger->OnTriggerEnter(*e.body);
    ASSERT_TRUE(e.generator->HasLevel());
    Portal* back = e.PortalOf(false);
    ASSERT_NE(back, nullptr);
    back->OnTriggerEnter(*e.body);  // straight back, still standing in the entrance
    e.driver.Step();
    EXPECT_TRUE(e.trigger->gameObject().activeSelf());
    EXPECT_NEAR(e.player->transform().position().x, 10, 1e-4f) << "the back portal moves nobody";
    EXPECT_NEAR(e.player->transform().position().z, 0, 1e-4f);
    // The player has not left since the entrance came back, so this entry must be ignored;
    // otherwise coming back would start a new level at once. The exit and entry after it show that
    // leaving is what arms the trigger again.
    e.trigger->OnTriggerEnter(*e.body);
    EXPECT_FALSE(e.generator->HasLevel()) << "no level under a player still inside";
    e.trigger->OnTriggerExit(*e.body);
    e.trigger->OnTriggerEnter(*e.body);
    EXPECT_TRUE(e.generator->HasLevel());
}

TEST(LevelGeneration, TheFarPortalPutsThePlayersBodyAtTheOrigin) {
    Entrance e;
    e.trigger->OnTriggerEnter(*e.body);
    Portal* far = e.PortalOf(true);
    ASSERT_NE(far, nullptr);
    eng::Rigidbody* rigidbody = e.player->GetComponent<eng::Rigidbody>();
    ASSERT_NE(rigidbody, nullptr);
    // Moves the body instead of calling the portal's callback, so the physics in the following
    // steps has to notice the contact.
    rigidbody->SetPosition(far->transform().position());  // stepping into it: the physics trigger
    e.driver.Step(3);
    // Three frames of falling from the origin, no more: the body was moved too.
    const Vector3 at = e.player->transform().position();
    // Falling changes only the height, so x and z must be exactly 0 while y gets a small margin.
    EXPECT_EQ(at.x, 0);
    EXPECT_EQ(at.z, 0);
    EXPECT_NEAR(at.y, 0, 0.05f);
    EXPECT_EQ(rigidbody->position(), at) << "the body too, or physics puts the player back";
    // The far portal ends the level just as the back portal does, and the entrance is shown again.
    EXPECT_FALSE(e.generator->HasLevel());
    EXPECT_TRUE(e.trigger->gameObject().activeSelf());
}
