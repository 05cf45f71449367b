#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "FrameworkRig.h"
#include "engine/anim/LookAtConstraint.h"
#include "engine/assets/Json.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/io/Files.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Canvas.h"
#include "game/TolvaneEngine/Scripts/Data/IntVariable.h"
#include "game/TolvaneEngine/Scripts/Gathering/GatherableSource.h"
#include "game/TolvaneEngine/Scripts/Gathering/PickableGatherer.h"
#include "game/TolvaneEngine/Scripts/Interactables/GatheringToolSeller.h"
#include "game/TolvaneEngine/Scripts/Interactables/InteractablePopup.h"
#include "game/TolvaneEngine/Scripts/Interactables/InteractableTweener.h"
#include "game/TolvaneEngine/Scripts/Interactables/InventoryCollectingZone.h"
#include "game/TolvaneEngine/Scripts/Interactables/InventoryFeedingZone.h"
#include "game/TolvaneEngine/Scripts/Interactables/LidOpener.h"
#include "game/TolvaneEngine/Scripts/Interactables/Unlocker.h"
#include "game/TolvaneEngine/Scripts/LevelGeneration/LevelGenerationTrigger.h"
#include "game/TolvaneEngine/Scripts/Monitors/MultipleConditionMonitor.h"
#include "game/TolvaneEngine/Scripts/Processors/Sellers/PickableSellerFloatingImage.h"
#include "game/TolvaneEngine/Scripts/Processors/Sellers/PickableSellerFloatingText.h"
#include "game/TolvaneEngine/Scripts/Processors/Spawners/PickableSpawner.h"
#include "game/TolvaneEngine/Scripts/Processors/Transformers/PickableTransformerMultipleCondition.h"
#include "game/TolvaneEngine/Scripts/Processors/Transformers/PickableTransformerStockpiler.h"
#include "game/TolvaneEngine/Scripts/Workers/WorkerAssigner.h"
#include "game/TolvaneEngine/Scripts/Workers/WorkerMover.h"

using eng::testing::Driver;
using framework_rig::LogLinesWith;
using namespace TolvaneEngine;

namespace {

int SavedMoney(const Driver& driver) {
    auto file = eng::Json::parse(eng::Files::Read(driver.dataDir() + "/gamedata.json").value());
    for (const auto& entry : file["Saves"]["$rcontent"])
        if (entry["$k"] == "6f1c2a8e-money") return entry["$v"].get<int>();
    return -1;
}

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
    const int initial = money->RuntimeValue();
    driver.Advance(60);
    const int sales = LogLinesWith(driver, "LogSeller sold Log for 5");
    EXPECT_GE(sales, 8) << "a trip of four logs about every ten seconds";
    EXPECT_EQ(money->RuntimeValue(), initial + 5 * sales);
    driver.app().Pause(true);
    EXPECT_EQ(SavedMoney(driver), initial + 5 * sales);
}
