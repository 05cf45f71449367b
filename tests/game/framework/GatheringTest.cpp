/*
 * Checks how a gatherer picks a tool for the nodes in its reach, how hits turn into drops, and how
 * those drops reach the inventory or go back to their pool. Tests that need a player start from a
 * Grove. They put nodes in and out of reach by calling the trigger callbacks directly; the next
 * driver step lets the gatherer take up a tool, and advancing time plays the hits and the
 * hand-over. Nodes wait in the gatherer's own list and move to the tool's list once a tool works
 * them, so the order of entering matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "FrameworkRig.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/testing/Driver.h"
#include "game/TolvaneEngine/Scripts/Gathering/GatherableSource.h"
#include "game/TolvaneEngine/Scripts/Gathering/PickableGatherer.h"

using eng::GameObject;
using eng::Vector3;
using eng::testing::Driver;
using framework_rig::Carrier;
using framework_rig::Give;
using framework_rig::Holding;
using framework_rig::Kind;
using framework_rig::MakeCarrier;
using namespace TolvaneEngine;

namespace {

std::shared_ptr<GatherableDefinition> Definition(const std::string& name) {
    return eng::Resources::Load<GatherableDefinition>("Tolvane/Gathering/" + name);
}

// Plain pointers into the scene that own nothing: once a test destroys the node's object, they
// must not be used again.
struct Node {
    GatherableSource* source = nullptr;
    eng::Collider* trunk = nullptr;
    eng::Collider* crown = nullptr;
};

// A node of the kind with two colliders; call it inside Driver::Build.
Node MakeNode(Driver& driver, const std::string& name, const std::shared_ptr<GatherableDefinition>& kind,
              Vector3 at) {
    Node n;
    auto& object = driver.Spawn(name, at);
    n.trunk = &object.AddComponent<eng::BoxCollider>();
    // The crown sits on a child object, so the two colliders of one node belong to different game
    // objects and still have to lead to the same source.
    auto& crown = GameObject::Create("Crown", &object.transform());
    n.crown = &crown.AddComponent<eng::BoxCollider>();
    n.source = &object.AddComponent<GatherableSource>();
    n.source->GatherableDefinition = kind;
    n.source->_visualTransform = GameObject::Create("Visual", &object.transform());
    return n;
}

// A player owning the axe only (the tool list's initial value), a tree and a rock in reach.
struct Grove {
    // Declared first, so the driver exists before the members that live in its scene and is
    // destroyed after them.
    Driver driver;
    Carrier player;
    PickableGatherer* gatherer = nullptr;
    Node tree, rock;

    explicit Grove(int capacity = 10) {
        driver.Build([&] {
            player = MakeCarrier(driver, "Player", Vector3(0), capacity);
            auto& reach = GameObject::Create("Gatherer", &player.inventory->transform());
            gatherer = &reach.AddComponent<PickableGatherer>();
            gatherer->gatheringToolDefinitionLookup =
                eng::Resources::Load<GatheringToolDefinitionLookup>("Tolvane/Gathering/OwnedToolLookup");
            gatherer->_inventoryManager = *player.inventory;
            gatherer->_playerHand = GameObject::Create("Hand", &player.inventory->transform());
            tree = MakeNode(driver, "Tree", Definition("Tree"), {1, 0, 0});
            rock = MakeNode(driver, "Rock", Definition("Rock"), {-1, 0, 0});
        });
        driver.Step();
    }
    // Reports one entry per collider, as two colliders in reach would, so a node entered here
    // stays in reach until both trunk and crown have left.
    void Enter(const Node& n) {
        gatherer->OnTriggerEnter(*n.trunk);
        gatherer->OnTriggerEnter(*n.crown);
    }
};

}  // namespace

TEST(Gathering, ToolTakesOnlyWhatItCanGather) {
    Grove g;
    g.Enter(g.rock);
    g.Enter(g.tree);
    g.driver.Step();
    EXPECT_FALSE(g.gatherer->_activeGatheringTool) << "no owned tool works the first node, the rock";
    EXPECT_EQ(g.gatherer->_gatherableSources.size(), 2u) << "the tree behind it waits too";

    // Leaving and entering again puts the rock behind the tree. The tree is now the first waiting
    // node, and the axe can start.
    g.gatherer->OnTriggerExit(*g.rock.trunk);
    g.gatherer->OnTriggerExit(*g.rock.crown);
    g.Enter(g.rock);
    g.driver.Step();
    ASSERT_TRUE(g.gatherer->_activeGatheringTool);
    EXPECT_EQ(g.gatherer->_activeGatheringTool->GatheringToolDefinition->name, "Axe");
    // Taking up the axe moves the tree from the waiting list to the tool's list, which cuts the
    // waiting list from two entries to one.
    ASSERT_EQ(g.gatherer->_activeGatheringTool->GatherableSources.size(), 1u);
    EXPECT_EQ(g.gatherer->_activeGatheringTool->GatherableSources.front().get(), g.tree.source);
    EXPECT_EQ(g.gatherer->_gatherableSources.size(), 1u) << "the rock waits for a tool of its own";
    // Long enough for the tree to reach 30 hit points and for its four logs to arrive in the
    // inventory. The rock still at 0 shows that the axe leaves a waiting node alone.
    g.driver.Advance(3.5f);
    EXPECT_EQ(g.tree.source->_currentHitPoint, 30);
    EXPECT_EQ(g.rock.source->_currentHitPoint, 0);
    EXPECT_EQ(Holding(g.player, "Log"), 4);
}

TEST(Gathering, HitsOfFifteenAndFifteenOnStepsOfTenDropOneThenFiveItems) {
    Driver driver;
    // A copy, so the changed steps stay in this test and the loaded asset keeps its own.
    auto kind = std::make_shared<GatherableDefinition>(*Definition("Tree"));
    kind->HitPoints._value = {{10, 1}, {10, 2}, {10, 3}};
    kind->HitPoints.Initialize();
    Node node;
    driver.Build([&] { node = MakeNode(driver, "Tree", kind, Vector3(0)); });
    int raised = 0;
    node.source->GatheredPickableInstantiated += [&](std::vector<eng::Ref<Pickable>>&) { ++raised; };
    EXPECT_EQ(kind->MaxHitPoint(), 30);
    // The steps add up to thresholds of 10, 20 and 30. The first 15 passes only 10 and drops 1;
    // the second brings the total to 30, passes 20 and 30, and drops 2 + 3 = 5. No gatherer is in
    // this scene, so the first drop is still there to be counted.
    node.source->TakeHit(15);
    EXPECT_EQ(node.source->_instantiatedPickables.size(), 1u);
    EXPECT_FALSE(node.source->Depleted);
    node.source->TakeHit(15);
    EXPECT_EQ(node.source->_instantiatedPickables.size(), 6u) << "1 kept, 5 more";
    EXPECT_TRUE(node.source->Depleted);
    // The event comes once per hit that drops something, not once per item: six items, two calls.
    EXPECT_EQ(raised, 2);
    node.source->TakeHit(15);
    EXPECT_EQ(raised, 2) << "a depleted node ignores hits";
    EXPECT_EQ(node.source->_currentHitPoint, 30);
    // Waits out the whole cycle: 0.6 seconds to vanish, the idle time, the reappearing, and 0.2 to
    // spare.
    driver.Advance(0.6f + kind->IdleDuration + kind->ReappearDuration + 0.2f);
    EXPECT_FALSE(node.source->Depleted) << "grown back";
    EXPECT_EQ(node.source->_currentHitPoint, 0);
}

TEST(Gathering, ANodeWithTwoCollidersJoinsOnceAndLeavesOnTheLast) {
    Grove g;
    g.Enter(g.tree);
    EXPECT_EQ(g.gatherer->_gatherableSources.size(), 1u);
    g.driver.Step();
    ASSERT_TRUE(g.gatherer->_activeGatheringTool);
    g.gatherer->OnTriggerExit(*g.tree.trunk);
    g.driver.Step();
    EXPECT_TRUE(g.gatherer->_activeGatheringTool) << "the crown is still in reach";
    // The last exit must end the gathering at once: no step runs between it and the check.
    g.gatherer->OnTriggerExit(*g.tree.crown);
    EXPECT_FALSE(g.gatherer->_activeGatheringTool);
    g.gatherer->OnTriggerExit(*g.tree.crown);  // one it never entered again
    EXPECT_TRUE(g.gatherer->_gatherableSources.empty());
}

TEST(Gathering, ANodeDestroyedBeforeTheHandOverGivesItsDropsBackAndNeverRegrows) {
    Grove g;
    auto pool = Kind("Log")->Pool;
    g.Enter(g.tree);
    g.driver.Advance(0.85f);  // the first hit: one log on the ground
    ASSERT_EQ(g.tree.source->_instantiatedPickables.size(), 1u);
    // Read while the log is out on the ground, so its return shows as exactly one more idle
    // object.
    const int idle = pool->IdleCount();
    eng::Object::Destroy(g.tree.source->gameObject());
    g.driver.Advance(1);
    EXPECT_EQ(Holding(g.player, "Log"), 0) << "the hand-over skips drops of a node gone";
    EXPECT_EQ(pool->IdleCount(), idle + 1);

    auto& rock = g.rock.source;
    // The rock never entered the gatherer's reach, so the test hits it by hand; two hits of 15
    // deplete it.
    for (int i = 0; i < 2; ++i) rock->TakeHit(15);
    ASSERT_TRUE(rock->Depleted);
    g.driver.Advance(0.6f);  // vanished, now idle before regrowing
    eng::Object::Destroy(rock->gameObject());
    g.driver.Advance(6);  // a regrow running on it would touch a destroyed node
    EXPECT_EQ(pool->IdleCount(), idle + 1);
}

TEST(Gathering, DropsThatDoNotFitWaitForRoom) {
    // One place, already filled by a log, so neither of the tree's two drops can be handed over at
    // first.
    Grove g(1);
    Give(g.player, "Log", 1);
    g.Enter(g.tree);
    g.driver.Advance(1.75f);  // two hits, two logs on the ground
    ASSERT_EQ(g.tree.source->_currentHitPoint, 20);
    g.player.legs->standing = false;  // no more hits
    g.driver.Advance(1);
    EXPECT_EQ(Holding(g.player, "Log"), 1);
    // Each pass empties the one place, and within two frames a waiting log fills it: two wait,
    // then one, then none. The take after the loop therefore leaves the inventory empty.
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        Pickable* held = nullptr;
        ASSERT_TRUE(g.player.inventory->TakePickable(Kind("Log"), held));
        held->ReleaseToPool();
        g.driver.Step(2);
        EXPECT_EQ(Holding(g.player, "Log"), 1) << "a waiting log took the room";
    }
    Pickable* held = nullptr;
    ASSERT_TRUE(g.player.inventory->TakePickable(Kind("Log"), held));
    g.driver.Step(2);
    EXPECT_EQ(Holding(g.player, "Log"), 0) << "both waiting logs are in";
}

TEST(Gathering, AThresholdWithANegativeNumberIsRefusedAtLoad) {
    Driver driver;
    const struct {
        const char* step;
        const char* why;
    } cases[] = {{R"({"hitPoint": -5, "count": 1})", "a negative hit point"},
                 {R"({"hitPoint": 5, "count": -1})", "a negative count"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // The bad step comes second, after a valid one, so checking the first step alone is not
        // enough. One bad step refuses the whole definition.
        const std::string text = std::string(R"({"hitPoints": [{"hitPoint": 10, "count": 1}, )") + c.step +
                                 R"(], "pool": "Tolvane/Pools/LogPool"})";
        EXPECT_EQ(eng::Resources::Parse<GatherableDefinition>(text, "Tolvane/Gathering/Bad"), nullptr);
        EXPECT_TRUE(
            driver.LogContains("asset 'Tolvane/Gathering/Bad' is not valid: a negative hit point or count"));
    }
}
