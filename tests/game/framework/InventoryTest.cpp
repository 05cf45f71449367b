/*
 * Checks that the two parts of an inventory and their counters stay in step while items are added,
 * refused, taken and moved. Items come out of a kind's pool through Take and normally go in and
 * out through the manager, which keeps logs in the visible part and ore in the invisible one,
 * while LogCount and OreCount follow. Carrier wires both parts inside the driver's build call,
 * before a test adds anything. The parts have separate capacities but share one stacking point.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/testing/Driver.h"
#include "game/TolvaneEngine/Scripts/Data/IntVariable.h"
#include "game/TolvaneEngine/Scripts/Data/SaveManager.h"
#include "game/TolvaneEngine/Scripts/Helpers/TolvaneHelper.h"
#include "game/TolvaneEngine/Scripts/Inventory/InventoryManager.h"
#include "game/TolvaneEngine/Scripts/Pickables/PickableDefinition.h"
#include "game/TolvaneEngine/Scripts/Pools/PickablePool.h"

using eng::Vector3;
using eng::testing::Driver;
using TolvaneEngine::IntVariable;
using TolvaneEngine::InventoryManager;
using TolvaneEngine::Pickable;
using TolvaneEngine::PickableDefinition;

namespace {

struct Carrier {
    // Stands before the assets because members are initialised in this order: the driver is up
    // when the loads below run.
    Driver driver;
    std::shared_ptr<PickableDefinition> log =
        eng::Resources::Load<PickableDefinition>("Tolvane/Pickables/Log");
    std::shared_ptr<PickableDefinition> ore =
        eng::Resources::Load<PickableDefinition>("Tolvane/Pickables/Ore");
    std::shared_ptr<IntVariable> logs = eng::Resources::Load<IntVariable>("Tolvane/LogCount");
    std::shared_ptr<IntVariable> ores = eng::Resources::Load<IntVariable>("Tolvane/OreCount");
    InventoryManager* manager = nullptr;

    // The third layout number bounds the visible part here: {1, 1, 3, ...} takes three logs and
    // refuses the fourth. The invisible part is bounded by its own capacity.
    explicit Carrier(TolvaneEngine::RowColumnHeight layout = {1, 1, 10, 0.5f, 1},
                     int invisibleCapacity = 10) {
        driver.Build([&] {
            auto& body = driver.Spawn("Carrier");
            auto& point = eng::GameObject::Create("StackingPoint", &body.transform());
            point.transform().SetLocalPosition({0, 1, 0});
            manager = &body.AddComponent<InventoryManager>();
            manager->_inventoryVisible.StackingPoint = point;
            manager->_inventoryVisible._rowColumnHeight = layout;
            manager->_inventoryInvisible.StackingPoint = point;
            manager->_inventoryInvisible._capacity = invisibleCapacity;
        });
    }
    // Gives an item that is out of its pool but in no inventory yet, placed away from the stack.
    // The pool must be able to make the kind, as the result is used at once.
    Pickable& Take(const std::shared_ptr<PickableDefinition>& kind, Vector3 at = Vector3(5, 0, 5)) {
        Pickable* p = kind->Pool->TakeFromPool();
        p->transform().SetPosition(at);
        return *p;
    }
};

}  // namespace

TEST(Inventory, FullPartRefusesAndCountsNothing) {
    Carrier c({1, 1, 3, 0.5f, 1}, 1);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(c.manager->AddPickable(c.Take(c.log)));
    EXPECT_FALSE(c.manager->CanTakePickable(c.log));
    EXPECT_TRUE(c.manager->CanTakePickable(c.ore)) << "the invisible part has its own capacity";
    Pickable& extra = c.Take(c.log);
    // A refusal leaves the item as it was: no parent and no count, still in the caller's hands.
    EXPECT_FALSE(c.manager->AddPickable(extra));
    EXPECT_TRUE(c.driver.LogContains("inventory is full"));
    EXPECT_EQ(c.logs->RuntimeValue(), 3);
    EXPECT_EQ(c.manager->_inventoryVisible.Count(), 3);
    EXPECT_EQ(extra.transform().parent(), nullptr);
    EXPECT_TRUE(c.manager->AddPickable(c.Take(c.ore)));
    EXPECT_FALSE(c.manager->AddPickable(c.Take(c.ore)));
    EXPECT_EQ(c.ores->RuntimeValue(), 1);
}

TEST(Inventory, TakingTheLowestOfFiveDuringAPickUpSlidesTheOthersIntoTheirNewSlots) {
    Carrier c;
    std::vector<Pickable*> items;
    for (int i = 0; i < 5; ++i) {
        items.push_back(&c.Take(c.log, Vector3(static_cast<float>(i), 0, 3)));
        c.manager->AddPickable(*items.back());
        // Only one frame between the adds, so items are still on their way to the stack when the
        // lowest is taken.
        c.driver.Step();
    }
    Pickable* lowest = nullptr;
    ASSERT_TRUE(c.manager->_inventoryVisible.Pickables.front());
    lowest = c.manager->_inventoryVisible.Pickables.front().get();
    // Taken from the part itself, not through the manager, and the counter must follow all the
    // same: five in, one out and one more in gives the 5 checked at the end.
    c.manager->_inventoryVisible.TakePickable(*lowest);
    EXPECT_EQ(lowest->transform().parent(), nullptr);
    c.driver.Advance(0.5f);
    const auto& layout = c.manager->_inventoryVisible._rowColumnHeight;
    for (int slot = 0; slot < 4; ++slot) {
        SCOPED_TRACE(slot);
        // Each remaining item moves down one slot: items[1] is expected at slot 0 and items[4] at
        // slot 3, which leaves slot 4 for the next one added.
        Vector3 expected = TolvaneEngine::TolvaneHelper::GetPoint(slot, layout);
        EXPECT_NEAR(items[slot + 1]->transform().localPosition().y, expected.y, 1e-4f);
    }
    Pickable& next = c.Take(c.log);
    c.manager->AddPickable(next);
    c.driver.Advance(0.5f);
    EXPECT_NEAR(next.transform().localPosition().y, TolvaneEngine::TolvaneHelper::GetPoint(4, layout).y,
                1e-4f);
    EXPECT_EQ(c.logs->RuntimeValue(), 5);
}

TEST(Inventory, TakesGiveTheTopMostMatchAndCountBothWays) {
    Carrier c;
    Pickable& first = c.Take(c.log);
    Pickable& ore = c.Take(c.ore);
    Pickable& second = c.Take(c.log);
    std::vector<int> seen;
    // Subscribed before the adds, so it records 1 and 2 for the two logs and 1 after the take. The
    // ore added between them has its own counter and leaves no entry here.
    c.logs->ValueChanged += [&](int v) { seen.push_back(v); };
    for (Pickable* p : {&first, &ore, &second}) c.manager->AddPickable(*p);
    c.driver.Advance(0.5f);
    EXPECT_FALSE(ore.gameObject().activeSelf()) << "invisible kinds hide once they arrive";
    Pickable* taken = nullptr;
    ASSERT_TRUE(c.manager->TakePickable(c.log, taken));
    EXPECT_EQ(taken, &second);
    ASSERT_TRUE(c.manager->TakePickable(c.ore, taken));
    EXPECT_EQ(taken, &ore);
    EXPECT_TRUE(ore.gameObject().activeSelf());
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 1}));
    EXPECT_EQ(c.ores->RuntimeValue(), 0);
    EXPECT_TRUE(c.manager->ContainsPickable(c.log));
    EXPECT_FALSE(c.manager->ContainsPickable(c.ore));
}

TEST(Inventory, CountersFollowHoldingsWhileTheManagerIsDisabled) {
    Carrier c;
    // Counting must not hang on the manager being enabled, or the counter would drift from what
    // the stack holds.
    c.manager->SetEnabled(false);
    c.manager->AddPickable(c.Take(c.log));
    c.manager->AddPickable(c.Take(c.log));
    EXPECT_EQ(c.logs->RuntimeValue(), 2);
    Pickable* taken = nullptr;
    c.manager->TakePickable(c.log, taken);
    EXPECT_EQ(c.logs->RuntimeValue(), 1);
}

TEST(Inventory, AManagerWithoutAMoverAlwaysInteracts) {
    Carrier c;
    // This carrier was given no mover, and a missing one must count as free to interact, or such
    // an inventory could never take anything.
    EXPECT_TRUE(c.manager->IsInteractable());
    EXPECT_TRUE(c.manager->CanTakePickable(c.log));
}

TEST(Inventory, AfterARestartNoCounterShowsItemsNoStackHolds) {
    Carrier c;
    auto manager = eng::Resources::Load<TolvaneEngine::SaveManager>("Tolvane/SaveManager");
    manager->RestoreAll();
    c.manager->AddPickable(c.Take(c.log));
    c.manager->AddPickable(c.Take(c.ore));
    // Both counters stand at 1 when saved, but the items do not survive the restart. Bringing the
    // 1 back would show stock that no stack holds.
    manager->SaveAll();
    c.driver.Restart();
    eng::Resources::Load<TolvaneEngine::SaveManager>("Tolvane/SaveManager")->RestoreAll();
    // Loaded again instead of read through c.logs and c.ores, which date from before the restart.
    EXPECT_EQ(eng::Resources::Load<IntVariable>("Tolvane/LogCount")->RuntimeValue(), 0);
    EXPECT_EQ(eng::Resources::Load<IntVariable>("Tolvane/OreCount")->RuntimeValue(), 0);
}
