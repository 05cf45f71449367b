/*
 * Plays the sample scene as a whole after booting into it through the boot scene. The tests check
 * what is placed, what the worker earns unaided, one long visit by the player, and a purchase made
 * by tapping the screen. Income is worked out from the sale lines in the log and compared with the
 * money variable and the saved file, so the wording and prices in those lines are part of the
 * checks. In the long visit each stop supplies goods or money for a later one, so the stops cannot
 * be reordered freely.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "FrameworkRig.h"
#include "engine/anim/LookAtConstraint.h"
#include "engine/assets/Json.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/io/Files.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/TolvaneEngine/Scripts/Data/IntVariable.h"
#include "game/TolvaneEngine/Scripts/Data/UniqueIntListVariable.h"
#include "game/TolvaneEngine/Scripts/Gathering/GatherableSource.h"
#include "game/TolvaneEngine/Scripts/Gathering/PickableGatherer.h"
#include "game/TolvaneEngine/Scripts/Interactables/GatheringToolSeller.h"
#include "game/TolvaneEngine/Scripts/Interactables/InteractablePopup.h"
#include "game/TolvaneEngine/Scripts/Interactables/InteractableTweener.h"
#include "game/TolvaneEngine/Scripts/Interactables/InventoryCollectingZone.h"
#include "game/TolvaneEngine/Scripts/Interactables/InventoryFeedingZone.h"
#include "game/TolvaneEngine/Scripts/Interactables/LidOpener.h"
#include "game/TolvaneEngine/Scripts/Interactables/Unlocker.h"
#include "game/TolvaneEngine/Scripts/Inventory/InventoryManager.h"
#include "game/TolvaneEngine/Scripts/LevelGeneration/LevelGenerationTrigger.h"
#include "game/TolvaneEngine/Scripts/LevelGeneration/LevelGenerator.h"
#include "game/TolvaneEngine/Scripts/Monitors/MultipleConditionMonitor.h"
#include "game/TolvaneEngine/Scripts/Processors/Sellers/PickableSellerFloatingImage.h"
#include "game/TolvaneEngine/Scripts/Processors/Sellers/PickableSellerFloatingText.h"
#include "game/TolvaneEngine/Scripts/Processors/Spawners/PickableSpawner.h"
#include "game/TolvaneEngine/Scripts/Processors/Transformers/PickableTransformerMultipleCondition.h"
#include "game/TolvaneEngine/Scripts/Processors/Transformers/PickableTransformerStockpiler.h"
#include "game/TolvaneEngine/Scripts/Workers/WorkerAssigner.h"
#include "game/TolvaneEngine/Scripts/Workers/WorkerManager.h"
#include "game/TolvaneEngine/Scripts/Workers/WorkerMover.h"

using eng::testing::Driver;
using framework_rig::LogLinesWith;
using namespace TolvaneEngine;

namespace {

// The value is returned as a copy because the parsed file ends with the call. A guid without an
// entry yields JSON null.
eng::Json Saved(const Driver& driver, const std::string& guid) {
    auto file = eng::Json::parse(eng::Files::Read(driver.dataDir() + "/gamedata.json").value());
    for (const auto& entry : file["Saves"]["$rcontent"])
        if (entry["$k"] == guid) return entry["$v"];
    return nullptr;
}

// Call it after a pause or a restart, which is when the game writes the balance to the file.
int SavedMoney(const Driver& driver) {
    return Saved(driver, "6f1c2a8e-money").get<int>();
}

// The return type stays void because ASSERT_TRUE returns from the function it stands in. A failed
// boot therefore ends this helper, not the test that called it. The ten-second limit leaves room
// for the booter's five-second wait.
void BootToTheSample(Driver& driver) {
    driver.LoadScene("Tolvane Boot");
    ASSERT_TRUE(
        driver.StepUntil([] { return eng::SceneManager::GetActiveScene().name() == "Tolvane Sample"; }, 10));
    driver.Step();
}

template <class T>
int Placed() {
    return static_cast<int>(eng::FindObjectsOfType<T>(true).size());
}

}  // namespace

TEST(FrameworkSample, EveryMachineZoneAndShopIsPlaced) {
    Driver driver;
    BootToTheSample(driver);
    const struct {
        const char* what;
        int count, expected;
    } placed[] = {
        {"GatherableSource", Placed<GatherableSource>(), 5},
        {"PickableGatherer", Placed<PickableGatherer>(), 1},
        {"GatheringToolSeller", Placed<GatheringToolSeller>(), 1},
        {"PickableTransformerMultipleCondition", Placed<PickableTransformerMultipleCondition>(), 1},
        {"MultipleConditionMonitor", Placed<MultipleConditionMonitor>(), 1},
        {"PickableTransformerStockpiler", Placed<PickableTransformerStockpiler>(), 1},
        {"PickableSpawner", Placed<PickableSpawner>(), 1},
        {"PickableSellerFloatingImage", Placed<PickableSellerFloatingImage>(), 1},
        {"PickableSellerFloatingText", Placed<PickableSellerFloatingText>(), 1},
        {"InventoryCollectingZone", Placed<InventoryCollectingZone>(), 4},
        {"InventoryFeedingZone", Placed<InventoryFeedingZone>(), 3},
        {"Unlocker", Placed<Unlocker>(), 1},
        {"LevelGenerationTrigger", Placed<LevelGenerationTrigger>(), 1},
        {"InteractablePopup", Placed<InteractablePopup>(), 4},
        {"InteractableTweener", Placed<InteractableTweener>(), 3},
        {"LidOpener", Placed<LidOpener>(), 2},
        {"WorkerAssigner", Placed<WorkerAssigner>(), 1},
        {"WorkerMover", Placed<WorkerMover>(), 1},
    };
    // EXPECT_EQ keeps going after a mismatch, so one run reports each row that is off. Adding a
    // machine or zone to the sample scene means changing its row above.
    for (const auto& p : placed) EXPECT_EQ(p.count, p.expected) << p.what;
    for (auto* zone : eng::FindObjectsOfType<InventoryCollectingZone>()) EXPECT_FALSE(zone->IsInert());
    for (auto* zone : eng::FindObjectsOfType<InventoryFeedingZone>()) EXPECT_FALSE(zone->IsInert());
    ASSERT_NE(driver.Find("Entrance"), nullptr);
    EXPECT_FALSE(driver.Find("Entrance")->activeSelf()) << "hidden until the unlocker is paid";
}

TEST(FrameworkSample, WorkerEarnsMoney) {
    Driver driver;
    BootToTheSample(driver);
    auto money = eng::Resources::Load<IntVariable>("Tolvane/Money");
    // The starting balance is read and not assumed, so the sums below hold for any initial amount.
    const int initial = money->RuntimeValue();
    driver.Advance(60);
    const int sales = LogLinesWith(driver, "LogSeller sold Log for 5");
    // Eight sales are two full trips. Six trips in 60 s would bring about 24, so the bound leaves
    // room for a slow start.
    EXPECT_GE(sales, 8) << "a trip of four logs about every ten seconds";
    // Each sale is worth 5, so eight sales must leave the balance exactly 40 above the start. The
    // same sum has to appear in the save written on pause.
    EXPECT_EQ(money->RuntimeValue(), initial + 5 * sales);
    driver.app().Pause(true);
    EXPECT_EQ(SavedMoney(driver), initial + 5 * sales);
}

namespace {

// The sample's player, put down where the test wants it to stand.
struct Visitor {
    // Members are initialised in the order they are declared: the driver finds the player, and the
    // player gives the two components. Make a Visitor only after the boot, when the Player is in
    // the scene.
    Driver& driver;
    eng::GameObject* player = driver.Find("Player");
    InventoryManager* inventory = player->GetComponent<InventoryManager>();
    eng::Rigidbody* body = player->GetComponent<eng::Rigidbody>();

    // Body and transform are moved together and the velocity is cleared, so that neither leftover
    // speed nor a mismatch between the two carries the player off the spot. The two steps let the
    // scene respond before the caller looks, which the entrance and portal checks rely on.
    void StandAt(eng::Vector3 at) {
        body->SetPosition(at);
        body->SetVelocity(eng::Vector3(0));
        player->transform().SetPosition(at);
        driver.Step(2);
    }
    // Counts the way the rig's Holding does, but from the player's own inventory, since the
    // sample's player is not a Carrier.
    int Holding(const char* kind) const {
        auto definition = framework_rig::Kind(kind);
        const auto& part = definition->Visible
                               ? static_cast<const InventoryBase&>(inventory->_inventoryVisible)
                               : inventory->_inventoryInvisible;
        return static_cast<int>(std::ranges::count_if(
            part.Pickables, [&](const auto& item) { return item && item->Definition() == definition; }));
    }
    // The worker goes on selling logs while the player is elsewhere, so a fixed total would not
    // hold. Multiplying sale lines by price covers both sellers: nine planks add 9 x 12 = 108.
    // Spending is not included, and callers subtract it.
    int Earned() const {
        return 5 * LogLinesWith(driver, "LogSeller sold Log for 5") +
               12 * LogLinesWith(driver, "PlankSeller sold Plank for 12") +
               3 * LogLinesWith(driver, "PlankSeller sold Stone for 3");
    }
};

}  // namespace

// The balance checks all take the form earned minus spent: nothing spent at the log seller, 30
// after the pickaxe, and 30 + 50 after the entrance. This works because a start without a save
// begins with no money.
TEST(FrameworkSample, APlayerChopsSellsBuysPaysWalksALevelAndHires) {
    Driver driver;
    BootToTheSample(driver);
    Visitor v{driver};
    ASSERT_NE(v.body, nullptr);
    auto money = eng::Resources::Load<IntVariable>("Tolvane/Money");

    v.StandAt({-4.8f, 0, 3});  // beside the first tree, in reach of it only
    driver.Advance(10);        // worked out, grown back and worked out again
    // Eight logs at 5 each bring 40, which covers the 30 for the pickaxe without counting on the
    // worker.
    EXPECT_EQ(v.Holding("Log"), 8);
    for (const auto& log : v.inventory->_inventoryVisible.Pickables)
        EXPECT_EQ(log->transform().parent(), &driver.Find("Player/StackingPoint")->transform())
            << "on the back";

    v.StandAt({12, 0, -5});  // the log seller's zone
    driver.Advance(0.7f);
    EXPECT_NEAR(driver.Find("LogSeller/Hinge")->transform().localEulerAngles().x, 90, 0.5f)
        << "the lid opens";
    driver.Advance(3);
    EXPECT_EQ(v.Holding("Log"), 0);
    EXPECT_EQ(money->RuntimeValue(), v.Earned());

    v.StandAt({-4, 0, -9});  // the pickaxe stand
    driver.Advance(0.6f);
    // The streamed part is evaluated only when the assertion fails, so a press that succeeds
    // happens once.
    ASSERT_TRUE(driver.PressButton("PickaxeStand/Popup/Buy"))
        << driver.PressButton("PickaxeStand/Popup/Buy").failure;
    EXPECT_EQ(money->RuntimeValue(), v.Earned() - 30);
    EXPECT_EQ(eng::Resources::Load<UniqueIntListVariable>("Tolvane/OwnedTools")->RuntimeValue(),
              (std::vector<int>{0, 1}));
    EXPECT_FALSE(driver.Find("PickaxeStand/Pickaxe")->activeSelf());

    v.StandAt({-5.8f, 0, -3});  // beside the first rock
    driver.Advance(3);
    EXPECT_EQ(v.Holding("Stone"), 3);
    v.StandAt({-4.8f, 0, 3});
    driver.Advance(10);
    // This one is an ASSERT because the workbench figures below depend on exactly 8 logs and 3
    // stones.
    ASSERT_EQ(v.Holding("Log"), 8);

    v.StandAt({2.5f, 0, 4.5f});  // the workbench's collecting zone: 2 logs + 1 stone, three times
    // Three rounds use 3 x 2 = 6 logs and 3 stones. The machine takes the other two logs as well,
    // so the player leaves with neither kind.
    driver.Advance(4);
    EXPECT_EQ(v.Holding("Log"), 0) << "the last two logs wait in the machine for a stone";
    EXPECT_EQ(v.Holding("Stone"), 0);
    v.StandAt({7.5f, 0, 4.5f});  // its feeding zone
    driver.Advance(4);
    // Three rounds yield nine planks, three from each.
    EXPECT_EQ(v.Holding("Plank"), 9);
    // The monitor shows what the next round still lacks: its two logs are already there, so 0 logs
    // and 1 stone.
    EXPECT_EQ(driver.Find("Workbench/Monitor/Log/Count")->GetComponent<eng::Text>()->text, "0");
    EXPECT_EQ(driver.Find("Workbench/Monitor/Stone/Count")->GetComponent<eng::Text>()->text, "1");

    v.StandAt({0, 0, -9.5f});  // the plank seller: icons fly to the money counter
    // The wait has to cover the flight of the last icon too, since the money is credited when an
    // icon arrives.
    driver.Advance(6);
    EXPECT_EQ(v.Holding("Plank"), 0);
    EXPECT_EQ(LogLinesWith(driver, "PlankSeller sold Plank for 12"), 9);
    EXPECT_EQ(money->RuntimeValue(), v.Earned() - 30) << "every icon credited on arrival";

    v.StandAt({15, 0, 0});  // the pay zone of the entrance
    driver.Advance(3);
    EXPECT_TRUE(driver.Find("Entrance")->activeSelf());
    EXPECT_EQ(money->RuntimeValue(), v.Earned() - 30 - 50);

    auto generator = eng::Resources::Load<LevelGenerator>("Tolvane/LevelGeneration/Generator");
    v.StandAt({18, 0, 0});  // into the entrance
    // Entering generates the level and hides the entrance. The portal at the far end undoes both
    // and puts the player back at the origin.
    ASSERT_TRUE(generator->HasLevel());
    EXPECT_FALSE(driver.Find("Entrance")->activeSelf());
    EXPECT_EQ(generator->_instantiatedLevel.size(), 7u);
    // The stops run from x = 23 to 47, nine in all. Half a second at each gives the player time to
    // drop if a tile has no floor there.
    for (float x = 23; x < 50; x += 3) {  // along the tiles
        v.StandAt({x, 0, 2.5f});
        driver.Advance(0.5f);
        EXPECT_GT(v.player->transform().position().y, -0.5f) << "on the floor at " << x;
    }
    v.StandAt({53, 0, 0});  // the far portal
    driver.Step(2);
    EXPECT_FALSE(generator->HasLevel());
    EXPECT_NEAR(v.player->transform().position().x, 0, 1e-3f);
    EXPECT_NEAR(v.player->transform().position().z, 0, 1e-3f);
    EXPECT_TRUE(driver.Find("Entrance")->activeSelf());

    auto workers = eng::Resources::Load<WorkerManager>("Tolvane/Workers/WorkerManager");
    EXPECT_EQ(workers->ActiveCount(), 1);
    ASSERT_TRUE(driver.PressButton("Canvas/HireButton"));
    EXPECT_EQ(workers->ActiveCount(), 2);

    // The balance is read after the hiring, so any cost of it is already in the amount the save
    // must hold.
    const int left = money->RuntimeValue();
    driver.Restart();
    EXPECT_EQ(SavedMoney(driver), left);
    EXPECT_EQ(Saved(driver, "e4f07b23-owned-tools")["$rcontent"], eng::Json::array({0, 1}));
    // The entry holds the amount paid, 50, and not a yes or no.
    EXPECT_EQ(Saved(driver, "3f8a6d05-entrance-paid"), 50);
    // The second boot starts from the save just checked, so the entrance and the empty stand must
    // come back without paying again.
    BootToTheSample(driver);
    EXPECT_EQ(money->RuntimeValue(), left);
    EXPECT_TRUE(driver.Find("Entrance")->activeSelf()) << "paid before the restart";
    EXPECT_FALSE(driver.Find("PickaxeStand/Pickaxe")->activeSelf()) << "owned before the restart";
}

TEST(FrameworkSample, ThePickaxeIsBoughtByTappingTheButtonOnItsPopUp) {
    Driver driver;
    BootToTheSample(driver);
    Visitor v{driver};
    // Exactly the price is put in, so a balance of 0 at the end means the pickaxe was bought once.
    eng::Resources::Load<IntVariable>("Tolvane/Money")->SetRuntimeValue(30);
    v.StandAt({-4, 0, -9});
    driver.Advance(0.6f);  // the pop-up has grown in
    // The rectangle is read only now because it depends on the pop-up's size on screen, which
    // changes while it grows.
    const eng::Rect button =
        driver.Find("PickaxeStand/Popup/Buy")->GetComponent<eng::RectTransform>()->GetScreenRect();
    EXPECT_GT(button.size.x, 0);
    // Pressing and releasing at one point goes through the pointer input, whereas the long visit
    // addresses the button by its path. No frame follows, so the purchase must take effect on
    // release.
    driver.PointerDown(button.center());
    driver.PointerUp(button.center());
    EXPECT_EQ(eng::Resources::Load<UniqueIntListVariable>("Tolvane/OwnedTools")->RuntimeValue(),
              (std::vector<int>{0, 1}));
    EXPECT_EQ(eng::Resources::Load<IntVariable>("Tolvane/Money")->RuntimeValue(), 0);
}
