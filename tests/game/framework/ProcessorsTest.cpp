/*
 * Runs the item transformers, the spawner and the sellers in small scenes built in code, and
 * checks what they hold, show, log and pay. Objects are wired inside a Driver's Build callback,
 * and simulated time then moves through Step, Advance or StepUntil. Items reach a processor in one
 * of two ways: a trigger call on a zone with a carrier, or CollectFromInventory with an item taken
 * straight from its kind's pool. Counters and pools are looked up again by path or kind, so the
 * checks rely on both sides sharing them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FrameworkRig.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/TolvaneEngine/Scripts/Data/IntVariable.h"
#include "game/TolvaneEngine/Scripts/Economy/AnimatedResourceEntity.h"
#include "game/TolvaneEngine/Scripts/Economy/ResourceTargetImage.h"
#include "game/TolvaneEngine/Scripts/Helpers/TolvaneHelper.h"
#include "game/TolvaneEngine/Scripts/Interactables/InventoryCollectingZone.h"
#include "game/TolvaneEngine/Scripts/Interactables/InventoryFeedingZone.h"
#include "game/TolvaneEngine/Scripts/Monitors/MultipleConditionMonitor.h"
#include "game/TolvaneEngine/Scripts/Processors/Sellers/PickableSellerFloatingImage.h"
#include "game/TolvaneEngine/Scripts/Processors/Sellers/PickableSellerFloatingText.h"
#include "game/TolvaneEngine/Scripts/Processors/Spawners/PickableSpawner.h"
#include "game/TolvaneEngine/Scripts/Processors/Transformers/PickableTransformerMultipleCondition.h"
#include "game/TolvaneEngine/Scripts/Processors/Transformers/PickableTransformerStockpiler.h"

using eng::GameObject;
using eng::Vector3;
using eng::testing::Driver;
using framework_rig::Carrier;
using framework_rig::Give;
using framework_rig::Holding;
using framework_rig::Kind;
using framework_rig::LogLinesWith;
using framework_rig::MakeCarrier;
using namespace TolvaneEngine;

namespace {

// Builds one monitor line as a child of `parent`: the image sits on the line's own object and the
// text on a child named Count. The returned reference points into the scene, so it is usable only
// while that object exists.
ConditionMonitorEntity& Entity(GameObject& parent, const std::string& name) {
    auto& slot = GameObject::Create(name, &parent.transform());
    auto& entity = slot.AddComponent<ConditionMonitorEntity>();
    entity._image = slot.AddComponent<eng::Image>();
    entity._text = GameObject::Create("Count", &slot.transform()).AddComponent<eng::Text>();
    return entity;
}

// Reads the label with no null check, so both the entity and its `_text` must be set, as Entity()
// does.
std::string Shown(const eng::Ref<ConditionMonitorEntity>& entity) {
    return entity->_text->text;
}

// The sample's workbench (2 logs + 1 stone -> 3 planks) with both zones, its monitor (given
// `inputEntities` input lines) and a carrier standing off to the side.
struct Workbench {
    // Declared first, so it is constructed before the other members and destroyed after them; they
    // refer to objects living in its scene.
    Driver driver;
    PickableTransformerMultipleCondition* machine = nullptr;
    InventoryCollectingZone* collect = nullptr;
    InventoryFeedingZone* feed = nullptr;
    MultipleConditionMonitor* monitor = nullptr;
    Carrier carrier;

    // Two lines match the recipe's two input kinds, log and stone. Passing 1 gives a monitor that
    // is one line short.
    explicit Workbench(int inputEntities = 2) {
        driver.Build([&] {
            auto& bench = driver.Spawn("Workbench", {5, 0, 5});
            machine = &bench.AddComponent<PickableTransformerMultipleCondition>();
            machine->_multipleConditionDefinition =
                eng::Resources::Load<MultipleConditionDefinition>("Tolvane/Processors/Workbench");
            auto& in = GameObject::Create("CollectZone", &bench.transform());
            collect = &in.AddComponent<InventoryCollectingZone>();
            // The zone is given the bench object, not the transformer pointer, so the transformer
            // has to be a component on that same object. The feeding zone below is wired the same
            // way.
            collect->_iCollectableByInventory = bench;
            auto& out = GameObject::Create("FeedZone", &bench.transform());
            out.transform().SetLocalPosition({3, 0, 0});
            feed = &out.AddComponent<InventoryFeedingZone>();
            feed->_providerObject = bench;
            auto& panel = GameObject::Create("Monitor", &bench.transform());
            monitor = &panel.AddComponent<MultipleConditionMonitor>();
            for (int i = 0; i < inputEntities; ++i)
                monitor->_inputs.emplace_back(Entity(panel, "Input" + std::to_string(i)));
            monitor->_output = Entity(panel, "Output");
            carrier = MakeCarrier(driver, "Carrier", {0, 0, 0});
        });
        // Tests read the monitor's labels right after construction, so the first step is taken
        // here.
        driver.Step();
    }
};

}  // namespace

TEST(Processors, TwoLogsAndAStoneMakeThreePlanks) {
    Workbench w;
    EXPECT_EQ(Shown(w.monitor->_inputs[0]), "2");
    EXPECT_EQ(Shown(w.monitor->_inputs[1]), "1");
    EXPECT_EQ(Shown(w.monitor->_output), "3");
    EXPECT_EQ(w.monitor->_inputs[0]->_image->sprite, "log");
    EXPECT_EQ(w.monitor->_output->_image->sprite, "plank");
    std::vector<std::string> shown;  // both input lines after each delivery
    // Samples the labels inside the event, because the last state, with nothing missing, is gone
    // again once the recipe starts over.
    w.machine->Collected += [&](std::shared_ptr<PickableDefinition>, int) {
        shown.push_back(Shown(w.monitor->_inputs[0]) + Shown(w.monitor->_inputs[1]));
    };
    // Counts events, not planks: one run of the recipe raises Produced once and adds three
    // products.
    int produced = 0;
    w.machine->Produced += [&] { ++produced; };
    Give(w.carrier, "Stone", 1);
    Give(w.carrier, "Log", 2);
    // The trigger is called by hand, so the carrier can stay at the origin although the bench
    // stands at (5, 0, 5).
    w.collect->OnTriggerEnter(*w.carrier.body);
    w.driver.Advance(2);
    // Two logs and one stone are missing at first. The logs, given last, leave the carrier first:
    // one log gives "11", the second "01", and the stone "00".
    EXPECT_EQ(shown, (std::vector<std::string>{"11", "01", "00"}));
    EXPECT_EQ(Shown(w.monitor->_inputs[0]), "2") << "the full recipe again after producing";
    EXPECT_EQ(Shown(w.monitor->_inputs[1]), "1");
    EXPECT_EQ(produced, 1);
    EXPECT_EQ(w.machine->ProductCount(), 3);
    EXPECT_EQ(w.carrier.inventory->_inventoryVisible.Count(), 0);
    EXPECT_EQ(w.machine->Missing(Kind("Log")), 2);

    // Nothing but this call takes the carrier out of the collecting zone, so it comes before the
    // carrier enters the feeding zone.
    w.collect->OnTriggerExit(*w.carrier.body);
    w.feed->OnTriggerEnter(*w.carrier.body);
    w.driver.Advance(2);
    EXPECT_EQ(Holding(w.carrier, "Plank"), 3);
    EXPECT_EQ(w.machine->ProductCount(), 0);
    // Taking the planks also raises the shared plank counter, which is loaded here by its own
    // path.
    EXPECT_EQ(eng::Resources::Load<IntVariable>("Tolvane/PlankCount")->RuntimeValue(), 3);
}

TEST(Processors, ThePlanksComeWithTheThirdDeliveryInAnyOrder) {
    const std::vector<std::vector<std::string>> orders = {
        {"Log", "Log", "Stone"}, {"Log", "Stone", "Log"}, {"Stone", "Log", "Log"}};
    // A new workbench for each order keeps leftover inputs or planks of one order from counting in
    // the next.
    for (const auto& order : orders) {
        SCOPED_TRACE(order[0] + " " + order[1] + " " + order[2]);
        Workbench w;
        for (size_t i = 0; i < order.size(); ++i) {
            // Checked before each delivery, so it covers the states after zero, one and two items.
            EXPECT_EQ(w.machine->ProductCount(), 0);
            // Skips carrier and zone. No time is advanced in this test, so the third call itself
            // has to make the planks.
            EXPECT_TRUE(w.machine->CollectFromInventory(*Kind(order[i])->Pool->TakeFromPool()));
        }
        EXPECT_EQ(w.machine->ProductCount(), 3);
    }
}

TEST(Processors, OnlyTheMissingKindIsAskedForAndAnInputNoLongerNeededIsNotTaken) {
    Workbench w;
    // Two logs fill the log part of the recipe and leave one stone missing.
    for (int i = 0; i < 2; ++i) w.machine->CollectFromInventory(*Kind("Log")->Pool->TakeFromPool());
    std::vector<std::shared_ptr<PickableDefinition>> wanted;
    // The return value is the number of kinds still needed, and the kinds themselves are put into
    // the vector.
    EXPECT_EQ(w.machine->GetRequiredPickableDefinition(wanted), 1);
    EXPECT_EQ(wanted.front(), Kind("Stone"));
    Pickable& extra = *Kind("Log")->Pool->TakeFromPool();
    EXPECT_FALSE(w.machine->CollectFromInventory(extra));
    // The refused log must not push the missing count below zero.
    EXPECT_EQ(w.machine->Missing(Kind("Log")), 0);

    // The same rule seen through the zone: the bench still wants a stone, the carrier has none, so
    // its three logs stay where they are.
    Give(w.carrier, "Log", 3);
    w.collect->OnTriggerEnter(*w.carrier.body);
    w.driver.Advance(2);
    EXPECT_EQ(Holding(w.carrier, "Log"), 3) << "a carrier with logs alone gives nothing";
    EXPECT_EQ(w.machine->ProductCount(), 0);
}

TEST(Processors, AMonitorThatDoesNotMatchItsRecipeWarnsAndShowsNothing) {
    // One line for a recipe with two input kinds, so the monitor cannot show the whole recipe.
    Workbench w(1);
    EXPECT_EQ(LogLinesWith(w.driver,
                           "Monitor: Not enough text fields to monitor! Add new text fields so "
                           "monitor can show them"),
              1);
    EXPECT_EQ(Shown(w.monitor->_inputs[0]), "");
    // The machine does not depend on its monitor: two logs and a stone still give three planks.
    for (const char* kind : {"Log", "Log", "Stone"})
        w.machine->CollectFromInventory(*Kind(kind)->Pool->TakeFromPool());
    EXPECT_EQ(Shown(w.monitor->_inputs[0]), "") << "events of the unbound monitor change nothing";
    EXPECT_EQ(w.machine->ProductCount(), 3);
}

TEST(Processors, AnUpgradedStockpilerConvertsEveryHalfSecondAndAsksNothingWhenFull) {
    Driver driver;
    PickableTransformerStockpiler* mill = nullptr;
    driver.Build([&] {
        auto& object = driver.Spawn("Sawmill");
        mill = &object.AddComponent<PickableTransformerStockpiler>();
        mill->_stockpilerDefinition =
            eng::Resources::Load<StockpilerDefinition>("Tolvane/Processors/Sawmill");
        // One second per item makes the upgraded rate easy to follow: the checks below expect a
        // conversion every 0.5 s.
        mill->_stockpilerDefinition->ModifyingDurationPerItem = 1;
        mill->_unmodifiedStockpilePoint = GameObject::Create("InputPile", &object.transform());
        mill->SetStockpilePoint(GameObject::Create("OutputPile").transform());
    });
    mill->Upgrade();
    const int capacity = mill->_stockpilerDefinition->RowColumnHeight.GetCapacity();
    // The timings and counts below are worked out for 12 slots, so a changed asset stops the test
    // here.
    ASSERT_EQ(capacity, 12);
    // No time passes while the pile is filled, so no log is converted and all 12 slots are taken.
    for (int i = 0; i < capacity; ++i)
        EXPECT_TRUE(mill->CollectFromInventory(*Kind("Log")->Pool->TakeFromPool()));
    std::vector<std::shared_ptr<PickableDefinition>> wanted;
    EXPECT_EQ(mill->GetRequiredPickableDefinition(wanted), 0);
    EXPECT_FALSE(mill->CollectFromInventory(*Kind("Log")->Pool->TakeFromPool()));
    // Stops just short of the first conversion at 0.5 s; the next advance, to 0.55 s, goes past
    // it.
    driver.Advance(0.45f);
    EXPECT_EQ(mill->ProductCount(), 0);
    driver.Advance(0.1f);
    EXPECT_EQ(mill->ProductCount(), 1);
    EXPECT_EQ(mill->InputCount(), capacity - 1);
    EXPECT_EQ(mill->GetRequiredPickableDefinition(wanted), 1) << "a conversion frees a slot";
    // The total is now 1.55 s, which covers the conversions at 0.5, 1.0 and 1.5 s.
    driver.Advance(1);
    EXPECT_EQ(mill->ProductCount(), 3);
}

TEST(Processors, AFullSpawnerStopsAndSpawnsAtOnceAfterATake) {
    Driver driver;
    PickableSpawner* spawner = nullptr;
    driver.Build([&] {
        auto& object = driver.Spawn("Spawner");
        spawner = &object.AddComponent<PickableSpawner>();
        spawner->_definition = eng::Resources::Load<SpawnerDefinition>("Tolvane/Processors/LogSpawner");
        spawner->SetStockpilePoint(driver.Spawn("Pile", {0, 0, -3}).transform());
    });
    const int capacity = spawner->_definition->SpawningLayout.GetCapacity();
    ASSERT_EQ(capacity, 12);
    // At about one log a second the 12 slots are full after 12 s, with one second to spare.
    driver.Advance(13);
    EXPECT_EQ(spawner->ProductCount(), capacity);
    driver.Advance(3);
    EXPECT_EQ(spawner->ProductCount(), capacity);
    // Setting the timer by hand makes the outcome independent of how it runs while the pile is
    // full.
    spawner->_currentTimer = 5;  // well past the interval
    ASSERT_NE(spawner->GetProduct(), nullptr);
    // The take leaves 11 items, and this single step has to bring the count back to 12 without
    // waiting for a new period.
    driver.Step();
    EXPECT_EQ(spawner->ProductCount(), capacity);
}

TEST(Processors, AProviderWithoutAPilePointPilesAtItsOwnPositionLogged) {
    Driver driver;
    PickableSpawner* spawner = nullptr;
    driver.Build([&] {
        spawner = &driver.Spawn<PickableSpawner>("Spawner", {4, 0, 2});
        spawner->_definition = eng::Resources::Load<SpawnerDefinition>("Tolvane/Processors/LogSpawner");
    });
    // Halfway between the second and the third spawn, so rounding in the timer cannot change the
    // count of two.
    driver.Advance(2.5f);
    ASSERT_EQ(spawner->ProductCount(), 2);
    // Products come off the pile last in, first out, so the first call returns the item in slot 1
    // and the second the one in slot 0.
    Pickable* second = spawner->GetProduct();
    Pickable* first = spawner->GetProduct();
    const auto& layout = spawner->_definition->SpawningLayout;
    EXPECT_EQ(first->transform().position(), Vector3(4, 0, 2) + TolvaneHelper::GetPoint(0, layout));
    EXPECT_EQ(second->transform().position(), Vector3(4, 0, 2) + TolvaneHelper::GetPoint(1, layout));
    // One line for two spawned items: the message is not repeated for every item.
    EXPECT_EQ(LogLinesWith(driver, "Spawner has no pile point; its items pile at its own position"), 1);
}

TEST(Processors, ANullPoolTakeSkipsThePeriod) {
    Driver driver;
    PickableSpawner* spawner = nullptr;
    driver.Build([&] {
        spawner = &driver.Spawn<PickableSpawner>("Spawner");
        spawner->_definition = eng::Resources::Load<SpawnerDefinition>("Tolvane/Processors/LogSpawner");
        spawner->SetStockpilePoint(GameObject::Create("Pile").transform());
    });
    // The pool is shared through its kind, so the name is kept and put back before the spawner's
    // next period.
    const std::string behaviour = Kind("Log")->Pool->Behaviour;
    // With a template name that does not exist the pool has nothing to hand out.
    Kind("Log")->Pool->Behaviour = "No Such Template";
    driver.Advance(1.05f);
    EXPECT_EQ(spawner->ProductCount(), 0);
    EXPECT_EQ(LogLinesWith(driver, "Spawner got nothing from its pool; the period is skipped"), 1);
    // After 1.05 s a timer that kept the failed period would still stand above 1 and try again on
    // the next frame.
    EXPECT_LT(spawner->_currentTimer, 0.1f) << "the next period starts from zero";
    Kind("Log")->Pool->Behaviour = behaviour;
    // A full period after the failed one, the restored pool delivers again, which gives one item
    // and not two.
    driver.Advance(1);
    EXPECT_EQ(spawner->ProductCount(), 1);
}

TEST(Processors, TheCollectingZoneOffersASellerMoreKindsThanTenAndASellerPaysWhatItLands) {
    Driver driver;
    PickableSellerFloatingText* seller = nullptr;
    InventoryCollectingZone* zone = nullptr;
    Carrier carrier;
    // Works on a copy, so the kinds added below do not end up in the loaded asset.
    auto definition = std::make_shared<SellerFloatingTextDefinition>(
        *eng::Resources::Load<SellerFloatingTextDefinition>("Tolvane/Processors/LogSeller"));
    // Each pass makes a separate definition object and puts it in front, which moves the log from
    // index 0 to index 11.
    for (int i = 0; i < 11; ++i) {
        auto other = std::make_shared<PickableDefinition>(*Kind("Ore"));
        definition->PickablesForSale.insert(definition->PickablesForSale.begin(), other);
    }
    ASSERT_EQ(definition->PickablesForSale.size(), 12u);
    driver.Build([&] {
        auto& stand = driver.Spawn("Seller", {0, 0, -6});
        seller = &stand.AddComponent<PickableSellerFloatingText>();
        seller->_definition = definition;
        zone = &GameObject::Create("Zone", &stand.transform()).AddComponent<InventoryCollectingZone>();
        zone->_iCollectableByInventory = stand;
        carrier = MakeCarrier(driver, "Carrier");
    });
    auto money = eng::Resources::Load<IntVariable>("Tolvane/Money");
    Give(carrier, "Log", 2);
    zone->OnTriggerEnter(*carrier.body);
    driver.Advance(2);
    EXPECT_EQ(Holding(carrier, "Log"), 0) << "the log is the twelfth kind for sale";
    // Two logs at 5 each.
    EXPECT_EQ(money->RuntimeValue(), 10);
    EXPECT_EQ(LogLinesWith(driver, "Seller sold Log for 5"), 2);
}

TEST(Processors, AnImageSellerWhosePoolIsFullPaysFromWhereTheItemLanded) {
    Driver driver;
    PickableSellerFloatingImage* seller = nullptr;
    eng::Camera* camera = nullptr;
    driver.Build([&] {
        camera = &driver.Spawn<eng::Camera>("Camera", {0, 10, -10});
        // Looks from (0, 10, -10) toward the origin, so the seller at (2, 0, 3) is in front of the
        // camera.
        camera->transform().SetRotation(eng::LookRotation(Vector3(0, -10, 10)));
        seller = &driver.Spawn<PickableSellerFloatingImage>("PlankSeller", {2, 0, 3});
        seller->_definition =
            eng::Resources::Load<SellerFloatingImageDefinition>("Tolvane/Processors/PlankSeller");
        auto& canvas = driver.Spawn("Canvas");
        canvas.AddComponent<eng::Canvas>();
        auto& counter = GameObject::Create("MoneyCounter", &canvas.transform());
        auto& target = counter.AddComponent<ResourceTargetImage>();
        // Ties the counter to the animator the seller uses. With a target image the income waits
        // for the flying icon instead of being credited at once.
        target.floatingImageResourceAnimator = seller->_definition->FloatingImageResourceAnimator;
        target._resourceImageScalable = counter;
    });
    auto pool = Kind("Plank")->Pool;
    std::vector<Pickable*> planks;
    // Takes one more than the pool can keep before returning any; returning them in between would
    // hand out the same planks again. Plank 0 stays out and the others fill the pool to MaxSize.
    for (int i = 0; i < pool->MaxSize + 1; ++i) planks.push_back(pool->TakeFromPool());
    for (int i = 1; i <= pool->MaxSize; ++i) pool->PutBackToPool(*planks[i]);
    ASSERT_EQ(pool->IdleCount(), pool->MaxSize);
    // A Ref turns false once its object is destroyed, which the check further down needs; a raw
    // pointer could not tell.
    eng::Ref<Pickable> sold = *planks[0];
    sold->transform().SetPosition({0, 1, 0});
    EXPECT_TRUE(seller->CollectFromInventory(*sold));
    // The plank starts at (0, 1, 0) but lands at the seller, so the seller's position is the one
    // projected to the screen.
    const Vector3 landing = camera->WorldToScreenPoint({2, 0, 3});
    AnimatedResourceEntity* icon = nullptr;
    // Stops as soon as an icon exists, while it is still near its start. The tolerance of 20 below
    // allows for the little it may have moved.
    ASSERT_TRUE(driver.StepUntil(
        [&] {
            auto icons = eng::FindObjectsOfType<AnimatedResourceEntity>();
            if (!icons.empty()) icon = icons.front();
            return icon != nullptr;
        },
        2));
    EXPECT_NEAR(icon->transform().position().x, landing.x, 20) << "the icon starts where the plank landed";
    EXPECT_NEAR(icon->transform().position().y, landing.y, 20);
    // The destroyed plank is checked one step later than the icon's appearance.
    driver.Step();
    EXPECT_FALSE(sold) << "the pool was full: the plank is destroyed";
    EXPECT_EQ(pool->IdleCount(), pool->MaxSize);
    auto money = eng::Resources::Load<IntVariable>("Tolvane/Money");
    EXPECT_EQ(money->RuntimeValue(), 0) << "credited when the icon arrives";
    driver.Advance(1.5f);
    EXPECT_EQ(money->RuntimeValue(), 12);
    EXPECT_EQ(LogLinesWith(driver, "PlankSeller sold Plank for 12"), 1);
}
