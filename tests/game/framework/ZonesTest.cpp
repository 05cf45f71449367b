/*
 * Checks the zones that take payment, feed or collect goods, sell tools and show pop-ups. Most
 * tests build a small scene, call the trigger handlers directly with a carrier's collider, let
 * simulated time run and then read purse, label and counters. Progress and money live in variables
 * loaded by path, which the zones and the tests share, and payment progress is also followed
 * through the save file across restarts. Components get a step or some time to start before their
 * state is read.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "FrameworkRig.h"
#include "engine/anim/LookAtConstraint.h"
#include "engine/assets/Json.h"
#include "engine/assets/Prefabs.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/io/Files.h"
#include "engine/render/Camera.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/TolvaneEngine/Scripts/Data/AutomaticSaveLoad.h"
#include "game/TolvaneEngine/Scripts/Data/IntVariable.h"
#include "game/TolvaneEngine/Scripts/Data/SaveManager.h"
#include "game/TolvaneEngine/Scripts/Data/UniqueIntListVariable.h"
#include "game/TolvaneEngine/Scripts/Economy/ResourceSpender.h"
#include "game/TolvaneEngine/Scripts/Gathering/GatheringToolDatabase.h"
#include "game/TolvaneEngine/Scripts/Helpers/TweenHelper.h"
#include "game/TolvaneEngine/Scripts/Interactables/GatheringToolSeller.h"
#include "game/TolvaneEngine/Scripts/Interactables/InteractablePopup.h"
#include "game/TolvaneEngine/Scripts/Interactables/InteractableTweener.h"
#include "game/TolvaneEngine/Scripts/Interactables/InventoryCollectingZone.h"
#include "game/TolvaneEngine/Scripts/Interactables/InventoryFeedingZone.h"
#include "game/TolvaneEngine/Scripts/Interactables/Unlocker.h"
#include "game/TolvaneEngine/Scripts/Processors/Spawners/PickableSpawner.h"

using eng::GameObject;
using eng::Vector3;
using eng::testing::Driver;
using framework_rig::Carrier;
using framework_rig::Holding;
using framework_rig::Kind;
using framework_rig::LogLinesWith;
using framework_rig::MakeCarrier;
using namespace TolvaneEngine;

namespace {

// The tests rely on each call giving the same variable: one call sets the purse and a later one
// reads what a zone left in it.
std::shared_ptr<IntVariable> Money() {
    return eng::Resources::Load<IntVariable>("Tolvane/Money");
}

// Reads the data file itself, so it shows what was written and not what is still in memory. The
// saves are a list of key and value pairs, searched in order; -1 means no entry has this guid,
// which keeps a missing entry apart from a saved 0.
int SavedEntry(const Driver& driver, const std::string& guid) {
    auto file = eng::Json::parse(eng::Files::Read(driver.dataDir() + "/gamedata.json").value());
    for (const auto& entry : file["Saves"]["$rcontent"])
        if (entry["$k"] == guid) return entry["$v"].get<int>();
    return -1;
}

// A pay zone for coins with its label and bar, a payer with a coin purse beside it, and the
// framework's saving.
struct PayZone {
    // These point into the driver's scene and are of no use once that scene is gone, so a test
    // builds a new PayZone after each restart.
    Unlocker* zone = nullptr;
    eng::Text* label = nullptr;
    eng::Image* bar = nullptr;
    Carrier payer;
    int unlocked = 0;

    PayZone(Driver& driver, int price, bool workMultipleTimes = false) {
        driver.Build([&] {
            driver.Spawn<AutomaticSaveLoad>("Saver")._saveManager =
                eng::Resources::Load<SaveManager>("Tolvane/SaveManager");
            auto& object = driver.Spawn("EntranceUnlocker", {3, 0, 0});
            label = &GameObject::Create("Price", &object.transform()).AddComponent<eng::Text>();
            bar = &GameObject::Create("Bar", &object.transform()).AddComponent<eng::Image>();
            zone = &object.AddComponent<Unlocker>();
            zone->_resourceCountText = *label;
            zone->_progressBar = *bar;
            zone->_neededResource = Kind("Coin");
            zone->_requiredResource = price;
            zone->_spendingSpeed = 2;
            zone->_workMultipleTimes = workMultipleTimes;
            // The amount paid so far is kept in this variable and not just in the zone, which is
            // how a new zone can carry on from an earlier one.
            zone->_paidResource = eng::Resources::Load<IntVariable>("Tolvane/EntrancePaid");
            // Added before the first step, so an unlock that happens while the scene starts is
            // counted too. The listener keeps the address of this PayZone, which therefore must
            // not be copied or moved while the zone can still unlock.
            zone->_onUnlocked.AddListener([this] { ++unlocked; });
            payer = MakeCarrier(driver, "Payer");
            auto& spender = payer.inventory->gameObject().AddComponent<ResourceSpender>();
            spender._spendablePickables = {Kind("Coin")->Pool};
            spender._visualFeedbackSpawnRate = 38;
        });
        // Lets the components start, so that label, bar and an already paid price are settled
        // before a test looks at them.
        driver.Step();
    }
    // Calls the handler directly, so the payer counts as inside without being moved there, and
    // stays inside until Leave.
    void Enter() { zone->OnTriggerEnter(*payer.body); }
    void Leave() { zone->OnTriggerExit(*payer.body); }
};

}  // namespace

// Pays 30 of 100, restarts, pays the other 70, restarts again and expects the zone to open with
// nobody in it.
TEST(Zones, UnlockerPaymentSurvivesRestart) {
    Driver driver;
    {
        // The inner scope ends this PayZone before the restart, so none of its pointers can be
        // used on the new scene.
        PayZone pay(driver, 100);
        EXPECT_EQ(pay.label->text, "100");
        Money()->SetRuntimeValue(30);
        // A payer who is not standing pays nothing, even with money in the purse and inside the
        // zone.
        pay.payer.legs->standing = false;
        pay.Enter();
        driver.Advance(1);
        EXPECT_EQ(pay.zone->CollectedResource(), 0) << "the payer is walking";
        pay.payer.legs->standing = true;
        // The purse holds 30 against a price of 100, so payment stops when it is empty: 100 - 30
        // leaves 70 on the label, and the bar stands at 30 / 100 = 0.3.
        driver.Advance(1.5f);
        EXPECT_EQ(pay.zone->CollectedResource(), 30);
        EXPECT_EQ(pay.label->text, "70");
        EXPECT_FLOAT_EQ(pay.bar->fillAmount, 0.3f);
        EXPECT_EQ(Money()->RuntimeValue(), 0);
        pay.Leave();
        EXPECT_EQ(pay.unlocked, 0);
    }
    driver.Restart();
    EXPECT_EQ(SavedEntry(driver, "3f8a6d05-entrance-paid"), 30);
    PayZone pay(driver, 100);
    EXPECT_EQ(pay.zone->CollectedResource(), 30);
    EXPECT_EQ(pay.label->text, "70");
    // Exactly the missing amount, 100 - 30. An unlock with an empty purse shows that the earlier
    // 30 counted and that nothing was charged twice.
    Money()->SetRuntimeValue(70);
    pay.Enter();
    driver.Advance(3);
    EXPECT_EQ(pay.unlocked, 1);
    EXPECT_FALSE(pay.zone->gameObject().activeSelf());
    EXPECT_EQ(Money()->RuntimeValue(), 0);
    EXPECT_EQ(pay.label->text, "0");
    EXPECT_TRUE(driver.LogContains("EntranceUnlocker unlocked for 100"));
    driver.Restart();
    EXPECT_EQ(SavedEntry(driver, "3f8a6d05-entrance-paid"), 100);
    // Enter is not called on this one: the saved 100 alone must meet the price.
    PayZone again(driver, 100);
    EXPECT_EQ(again.unlocked, 1) << "paid before the restart: unlocked as the scene starts";
    EXPECT_FALSE(again.zone->gameObject().activeSelf());
}

TEST(Zones, EachStepPaysOnlyWhatThePurseGaveAndASecondColliderRunsNoSecondPayment) {
    Driver driver;
    PayZone pay(driver, 100);
    Money()->SetRuntimeValue(60);
    pay.Enter();
    // Stands for a second collider of the same payer touching the zone, which must not start
    // another payment beside the first.
    pay.Enter();
    driver.Advance(0.3f);
    Money()->SetRuntimeValue(5);  // spent elsewhere while the count runs
    driver.Advance(2);
    EXPECT_EQ(Money()->RuntimeValue(), 0) << "never below zero";
    // Money taken before the purse was cut, plus the last 5, must stay under the first 60. If 20
    // had been paid by then, the total would be 25 and the label 75. A total of 60 would mean that
    // the zone counted coins it never received.
    EXPECT_LT(pay.zone->CollectedResource(), 60);
    // The exact sum depends on how far the count got in 0.3 s, so the label is checked against the
    // zone's own total.
    EXPECT_EQ(pay.label->text, std::to_string(100 - pay.zone->CollectedResource()));
    EXPECT_EQ(pay.unlocked, 0);
}

TEST(Zones, APriceOfZeroOrLessUnlocksAtOnce) {
    for (int price : {0, -5}) {
        SCOPED_TRACE(price);
        // A new driver for each price, so the second round starts in its own scene.
        Driver driver;
        PayZone pay(driver, price);
        Money()->SetRuntimeValue(40);
        pay.Enter();
        driver.Advance(0.2f);
        EXPECT_EQ(pay.unlocked, 1);
        EXPECT_FALSE(pay.zone->gameObject().activeSelf());
        // A price of -5 takes nothing and gives nothing back either.
        EXPECT_EQ(Money()->RuntimeValue(), 40);
    }
}

TEST(Zones, AZoneWorkingManyTimesWaitsForANewPrice) {
    Driver driver;
    PayZone pay(driver, 20, true);
    Money()->SetRuntimeValue(100);
    pay.Enter();
    driver.Advance(2);
    EXPECT_EQ(pay.unlocked, 1);
    EXPECT_EQ(Money()->RuntimeValue(), 80);
    // The payer is still inside with 80 left, enough for four more payments of 20, so only the
    // zone itself holds back a second unlock.
    driver.Advance(3);
    EXPECT_EQ(pay.unlocked, 1) << "not again without a new price";
    EXPECT_TRUE(pay.zone->gameObject().activeSelf());
    // A new price starts the count from zero: the full 30 is due again and the bar is empty. The
    // payer never left, so payment goes on without another Enter, and 80 - 30 leaves 50.
    pay.zone->SetRequiredResource(30);
    EXPECT_EQ(pay.label->text, "30");
    EXPECT_FLOAT_EQ(pay.bar->fillAmount, 0);
    driver.Advance(2);
    EXPECT_EQ(pay.unlocked, 2);
    EXPECT_EQ(Money()->RuntimeValue(), 50);
}

TEST(Zones, AZoneWithoutItsMachineStaysInertLogged) {
    Driver driver;
    InventoryFeedingZone* feed = nullptr;
    InventoryCollectingZone* collect = nullptr;
    Carrier carrier;
    driver.Build([&] {
        // A plain object without components, so neither zone finds on it what it needs to work
        // with.
        auto& box = driver.Spawn("Box");
        feed = &driver.Spawn<InventoryFeedingZone>("Feed");
        feed->_providerObject = box;
        collect = &driver.Spawn<InventoryCollectingZone>("Collect");
        collect->_iCollectableByInventory = box;
        carrier = MakeCarrier(driver, "Carrier");
    });
    // Gives the collecting zone something it could take; the count of 2 at the end shows that it
    // took nothing.
    framework_rig::Give(carrier, "Log", 2);
    EXPECT_TRUE(feed->IsInert());
    EXPECT_TRUE(collect->IsInert());
    EXPECT_TRUE(
        driver.LogContains("Box doesn't have any ICollectable implementations. PLease attach a component "
                           "that has ICollectable."));
    EXPECT_TRUE(driver.LogContains("Collect: Inventory Collector not found."));
    // An inert zone ignores whoever enters: the carrier is not even counted.
    feed->OnTriggerEnter(*carrier.body);
    collect->OnTriggerEnter(*carrier.body);
    driver.Advance(1);
    EXPECT_EQ(feed->CarrierCount(), 0);
    EXPECT_EQ(collect->CarrierCount(), 0);
    EXPECT_EQ(Holding(carrier, "Log"), 2);
}

TEST(Zones, TwoCarriersShareTheFeedingTimerAndAWalkingOneGetsNothing) {
    struct Result {
        int first, second;
    };
    // Builds a fresh scene for each run, lets one or two carriers in and returns how many logs
    // each holds after the given time.
    auto feedFor = [](int carriers, float seconds) {
        Driver driver;
        PickableSpawner* spawner = nullptr;
        InventoryFeedingZone* feed = nullptr;
        Carrier a, b;
        driver.Build([&] {
            auto& object = driver.Spawn("Spawner");
            spawner = &object.AddComponent<PickableSpawner>();
            spawner->_definition = eng::Resources::Load<SpawnerDefinition>("Tolvane/Processors/LogSpawner");
            spawner->_definition->SpawnInterval = 1000;  // only what the test piles
            feed = &GameObject::Create("Feed", &object.transform()).AddComponent<InventoryFeedingZone>();
            feed->_providerObject = object;
            a = MakeCarrier(driver, "A");
            b = MakeCarrier(driver, "B");
        });
        for (int i = 0; i < 6; ++i) {  // six items piled, one a frame
            // Sets the timer to the full interval, so the next step yields one item. The long
            // interval keeps the spawner from adding others while the zone feeds.
            spawner->_currentTimer = 1000;
            driver.Step();
        }
        EXPECT_EQ(spawner->ProductCount(), 6);
        feed->OnTriggerEnter(*a.body);
        if (carriers == 2) feed->OnTriggerEnter(*b.body);
        feed->OnTriggerEnter(*a.body);  // a second collider of the same carrier
        // The second touch by the first carrier must not list it twice, or it would move the
        // shared timer on twice as often.
        EXPECT_EQ(feed->CarrierCount(), carriers);
        driver.Advance(seconds);
        return Result{Holding(a, "Log"), Holding(b, "Log")};
    };
    // 0.2 s a product: every 13th step feeds, 27 steps alone, 54 steps for two in 27 frames.
    const Result alone = feedFor(1, 0.45f);
    EXPECT_EQ(alone.first, 2);
    // With two carriers the timer moves twice a frame, so products fall on steps 13, 26, 39 and 52
    // of 54. The odd steps belong to one carrier and the even ones to the other, which gives each
    // of them two. The pile of six covers all four.
    const Result shared = feedFor(2, 0.45f);
    EXPECT_EQ(shared.first, 2) << "the shared timer feeds twice as often";
    EXPECT_EQ(shared.second, 2);

    Driver driver;
    PickableSpawner* spawner = nullptr;
    InventoryFeedingZone* feed = nullptr;
    Carrier walker;
    driver.Build([&] {
        auto& object = driver.Spawn("Spawner");
        spawner = &object.AddComponent<PickableSpawner>();
        spawner->_definition = eng::Resources::Load<SpawnerDefinition>("Tolvane/Processors/LogSpawner");
        feed = &GameObject::Create("Feed", &object.transform()).AddComponent<InventoryFeedingZone>();
        feed->_providerObject = object;
        walker = MakeCarrier(driver, "Walker");
    });
    // Time for the spawner to run at the interval its definition comes with, which this scene does
    // not change.
    driver.Advance(3.1f);
    feed->OnTriggerEnter(*walker.body);
    // 0.1 s is half of the 0.2 s a product takes, so the timer has started but nothing has been
    // handed over.
    driver.Advance(0.1f);
    const float timer = feed->_feedingTimer;
    walker.legs->standing = false;
    // Walking for five times the feeding interval brings no log, and the timer neither runs on nor
    // starts again from zero.
    driver.Advance(1);
    EXPECT_EQ(Holding(walker, "Log"), 0);
    EXPECT_FLOAT_EQ(feed->_feedingTimer, timer) << "the timer keeps its value";
}

TEST(Zones, BuyingAToolOwnedAlreadyChargesNothing) {
    Driver driver;
    eng::Resources::Load<GatheringToolDatabase>("Tolvane/Gathering/ToolDatabase");
    // Both stands share this list, so whatever one sells the other would see as owned.
    auto tools = eng::Resources::Load<UniqueIntListVariable>("Tolvane/OwnedTools");
    struct Stand {
        GatheringToolSeller* seller = nullptr;
        int completed = 0;
    };
    // The listeners below keep pointers to these two, so they must stay in place for as long as
    // the stands can report a sale.
    Stand axe, pickaxe;
    driver.Build([&] {
        for (auto [stand, tool] : {std::pair{&axe, "Axe"}, std::pair{&pickaxe, "Pickaxe"}}) {
            stand->seller = &driver.Spawn<GatheringToolSeller>(std::string(tool) + "Stand");
            stand->seller->_money = Money();
            stand->seller->_toolList = tools;
            stand->seller->_gatheringToolDefinition =
                eng::Resources::Load<GatheringToolDefinition>(std::string("Tolvane/Gathering/") + tool);
            stand->seller->_price = 30;
            stand->seller->_buyCompleted.AddListener([stand] { ++stand->completed; });
        }
    });
    driver.Step();
    EXPECT_EQ(axe.completed, 1) << "owned from the start";
    EXPECT_EQ(pickaxe.completed, 0);
    // One less than the price of 30, the largest purse that must still be turned away.
    Money()->SetRuntimeValue(29);
    pickaxe.seller->Buy();
    EXPECT_EQ(Money()->RuntimeValue(), 29) << "too little money changes nothing";
    EXPECT_EQ(pickaxe.completed, 0);
    Money()->SetRuntimeValue(100);
    // The axe is owned already, so there is no charge and no second completion, although the purse
    // would cover it.
    axe.seller->Buy();
    EXPECT_EQ(Money()->RuntimeValue(), 100);
    EXPECT_EQ(axe.completed, 1);
    pickaxe.seller->Buy();
    // The second call finds the pickaxe owned: 100 - 30 leaves 70, with one completion and one log
    // line for the two calls.
    pickaxe.seller->Buy();
    EXPECT_EQ(Money()->RuntimeValue(), 70);
    EXPECT_EQ(tools->RuntimeValue(), (std::vector<int>{0, 1}));
    EXPECT_EQ(pickaxe.completed, 1);
    EXPECT_EQ(LogLinesWith(driver, "PickaxeStand sold Pickaxe for 30"), 1);
}

TEST(Zones, APopUpGrowsInFacingTheCameraAndAMarkerBobsAndSpinsWhileEnabled) {
    Driver driver;
    InteractablePopup* popup = nullptr;
    eng::LookAtConstraint* look = nullptr;
    InteractableTweener* marker = nullptr;
    GameObject* player = nullptr;
    driver.Build([&] {
        driver.Spawn<eng::Camera>("Camera", {0, 10, -10});
        auto& zone = driver.Spawn("Zone");
        auto& panel = GameObject::Create("Popup", &zone.transform());
        // The panel starts hidden at the vanished scale, so the size of 1 checked later can only
        // come from the pop-up growing it.
        panel.transform().SetLocalScale(Vector3(TweenHelper::kVanishedScale));
        panel.SetActive(false);
        look = &panel.AddComponent<eng::LookAtConstraint>();
        popup = &zone.AddComponent<InteractablePopup>();
        popup->_canvas = panel;
        popup->_lookAtConstraint = *look;
        marker = &driver.Spawn<InteractableTweener>("Marker", {0, 2, 0});
        player = eng::Instantiate("Player", Vector3(0));
    });
    // The test gives the constraint no source, so the one found here was added when the components
    // started.
    ASSERT_EQ(look->sources().size(), 1u) << "the main camera, weight 1";
    EXPECT_FLOAT_EQ(look->sources().front().weight, 1);
    auto* body = player->GetComponent<eng::Collider>();
    popup->OnTriggerEnter(*body);
    // Long enough for the growth to finish; the 0.3 s after leaving must likewise cover the whole
    // shrinking, since the panel is hidden by then.
    driver.Advance(0.6f);
    EXPECT_TRUE(popup->_canvas->activeSelf());
    EXPECT_NEAR(popup->_canvas->transform().localScale().x, 1, 1e-4f);
    EXPECT_TRUE(look->constraintActive);
    popup->OnTriggerExit(*body);
    driver.Advance(0.3f);
    EXPECT_FALSE(look->constraintActive);
    EXPECT_FALSE(popup->_canvas->activeSelf()) << "shrunk and hidden";

    // The marker started at y 2 and has been moving during the 0.6 s and 0.3 s the pop-up took.
    const float y = marker->transform().position().y;
    EXPECT_NEAR(y, 2.9f, 0.1f) << "0.9 s of the 1 s rise, before the frames above";
    marker->SetEnabled(false);
    driver.Advance(1);
    EXPECT_FLOAT_EQ(marker->transform().position().y, y) << "paused while disabled";
    marker->SetEnabled(true);
    // About 0.1 s of the rise was left when the marker was disabled, so most of this second is
    // spent going down. Had the motion started afresh, it would not be descending here.
    driver.Advance(1);
    EXPECT_LT(marker->transform().position().y, y) << "on its way back down";
}
