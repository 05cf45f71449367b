#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Road.h"
#include "engine/assets/Json.h"
#include "engine/assets/Prefabs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/io/Files.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Driver.h"
#include "engine/ui/CanvasGroup.h"
#include "game/combat/HealthSystem.h"
#include "game/core/DATA.h"
#include "game/home/BagSystem.h"
#include "game/home/HiredWorker.h"
#include "game/home/LockedWorker.h"
#include "game/home/SoldierAgent.h"
#include "game/home/WorkerBuilding.h"
#include "game/home/WorkerManager.h"

using eng::Vector3;
using eng::testing::Driver;
using Nimbrel::HiredWorker;
using Nimbrel::WorkerBuilding;

namespace {

constexpr const char* kCampPanel = "Canvas/BaseCampPanel";
constexpr const char* kCampUpgrade = "Canvas/BaseCampPanel/Window/btnUpgrade";
constexpr const char* kHireDialog = "Canvas/HireWorker Wood Worker Area 1";
constexpr const char* kHire = "Canvas/HireWorker Wood Worker Area 1/Popup/ButtonBuy";
constexpr const char* kPay = "Canvas/PayWorker Wood Worker Area 1";
constexpr Vector3 kAtCampBuilding{0, 0, 1.3f};
constexpr int kCoins = 500;
constexpr int kCampUpgradePrice = 50;  // world 1's first: one more worker
constexpr int kLumberPrice = 100;

eng::Json SavedRecord() {
    return eng::Json::parse(eng::Files::Read(DATA::SavePath()).value_or("{}"), nullptr, false);
}

// Level 4 of the first world past its tutorial, with coins, the talent "Soldier" at 2 and the
// camp stocked for the forge.
std::string CrewRecord() {
    eng::Json stock = eng::Json::array();
    for (const char* raw : {"Stone", "Copper", "Iron", "Gold"})
        stock.push_back({{"materialSO", raw}, {"amount", 60}, {"isHasilOlah", false}});
    stock.push_back({{"materialSO", "Wood"}, {"amount", 300}, {"isHasilOlah", false}});
    return eng::Json{
        {"level", 4},
        {"playerWorld", 1},
        {"currentScene", "Gameplay 1"},
        {"tutorialFinish", true},
        {"tutorialStage", 13},
        {"currency", {{"coin", kCoins}}},
        {"myWeapons", {{{"ID", "1_Pickaxe"}, {"isActive", true}, {"isUnlock", true}, {"isEquip", true}}}},
        {"myShop", {{{"ID", "Soldier"}, {"isActive", true}, {"CurrentLevel", 2}}}},
        {"storagesBaseCamp", stock}}
        .dump();
}

int ProductsOwned() {
    int owned = 0;
    for (const Storage& product : DATA::d->playerData.hasilOlah) owned += product.amount;
    return owned;
}

int WoodCarried() {
    int carried = 0;
    for (const Storage& entry : BagSystem::Instance->storages)
        if (entry.materialSO == "Wood") carried += entry.amount;
    return carried;
}

float Flat(Vector3 a, Vector3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

std::vector<SoldierAgent*> Soldiers() {
    std::vector<SoldierAgent*> live;
    for (SoldierAgent* soldier : eng::FindObjectsOfType<SoldierAgent>())
        if (!soldier->gameObject().IsDestroying()) live.push_back(soldier);
    return live;
}

}  // namespace

TEST(MainRoad, CrewHutsAndSoldiers) {
    Driver driver;
    eng::Files::WriteAtomic(DATA::SavePath(), CrewRecord());
    driver.LoadScene("_First");
    ASSERT_TRUE(
        driver.StepUntil([] { return eng::SceneManager::GetActiveScene().name() == "Gameplay 1"; }, 10));
    driver.Advance(1);
    Road road(driver);
    ASSERT_EQ(road.Record().level, 4);
    ASSERT_TRUE(WorkerManager::instance->currentWorker.empty()) << "camp level 1 has no crew";
    ASSERT_EQ(Soldiers().size(), 2u) << "the talent's level";

    // The camp's worker upgrade: stand at the building until its panel opens, then buy.
    ASSERT_TRUE(road.WalkTo(kAtCampBuilding, 0.3f));
    const auto* campPanel = driver.Find(kCampPanel)->GetComponent<eng::CanvasGroup>();
    ASSERT_TRUE(driver.StepUntil([&] { return campPanel->blocksRaycasts; }, 3));
    ASSERT_TRUE(driver.PressButton(kCampUpgrade));
    EXPECT_EQ(road.Record().levelBaseCamp, 2);
    ASSERT_EQ(WorkerManager::instance->currentWorker.size(), 1u) << "a worker appears";
    // It carries what the forge drops outside the camp into the player's stock; the player
    // stands inside the camp's disc, where no product falls.
    const int ownedBefore = ProductsOwned();
    ASSERT_TRUE(driver.StepUntil([&] { return ProductsOwned() >= ownedBefore + 3; }, 40))
        << "the crew brings a product in";

    // "Wood Worker Area 1": hold 3 s at its lock, hire, and its worker comes a second later.
    WorkerBuilding& lumber = *driver.Find("Hut Wood Worker Area 1")->GetComponent<WorkerBuilding>();
    const Vector3 lock = lumber.lockedWorker->transform().position();
    // Fights stay outside the lock's zone: standing in it through a fight would open the dialog.
    ASSERT_TRUE(road.WalkTo(lock + Vector3(5, 0, 0), 1, 30));
    road.FightOff();
    ASSERT_TRUE(road.WalkTo(lock, 0.5f, 10));
    const eng::GameObject& dialog = *driver.Find(kHireDialog);
    ASSERT_TRUE(driver.StepUntil([&] { return dialog.activeSelf(); }, 4))
        << "3 s of standing open the dialog";
    ASSERT_TRUE(driver.PressButton(kHire));
    ASSERT_TRUE(road.Record().FindWorkerData("Wood Worker Area 1").unlockWorker);
    ASSERT_TRUE(driver.StepUntil([] { return !eng::FindObjectsOfType<HiredWorker>().empty(); }, 1.2f));
    HiredWorker& worker = *eng::FindObjectsOfType<HiredWorker>().front();

    // Three coins into the prepaid pool, one press each.
    const int coinsBefore = road.Record().currency.coin;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(driver.PressButton(kPay)) << "press " << i;
        driver.Advance(0.25f);
    }
    EXPECT_EQ(road.Record().currency.coin, coinsBefore - 3);
    EXPECT_EQ(coinsBefore, kCoins - kCampUpgradePrice - kLumberPrice);
    EXPECT_TRUE(worker.isPayed) << "the first trip is charged at once";

    // The worker gathers wood, unloads it into the hut, and the player standing there takes it.
    ASSERT_TRUE(driver.StepUntil([&] { return WoodCarried() >= worker.maxBag; }, 90))
        << "a whole load reaches the bag through the hut";
    EXPECT_TRUE(lumber.storages.empty() || lumber.storages.size() < 3u) << "taken as it comes";

    const eng::Json saved = SavedRecord();
    const eng::Json* hut = nullptr;
    for (const eng::Json& entry : saved["workerDatas"])
        if (entry["workerName"] == "Wood Worker Area 1") hut = &entry;
    ASSERT_NE(hut, nullptr);
    EXPECT_EQ((*hut)["unlockWorker"], true);
    EXPECT_EQ((*hut)["coinPayedWorker"], road.Record().FindWorkerData("Wood Worker Area 1").coinPayedWorker);
    EXPECT_LE((*hut)["coinPayedWorker"].get<int>(), 2) << "each trip took its coin";

    // Both soldiers kept up with the player and strike an enemy that comes.
    const Vector3 here = road.Here();
    for (const SoldierAgent* soldier : Soldiers())
        EXPECT_LT(Flat(soldier->transform().position(), here), 6) << "escorting";
    std::vector<float> lastStrikes;
    for (const SoldierAgent* soldier : Soldiers()) lastStrikes.push_back(soldier->lastAttack);
    eng::GameObject* enemy = eng::Instantiate("Tarsk Wood", here + Vector3(3, 0, 0));
    ASSERT_NE(enemy, nullptr);
    auto* enemyHealth = enemy->GetComponent<HealthSystem>();
    ASSERT_TRUE(driver.StepUntil(
        [&] {
            const auto soldiers = Soldiers();
            for (size_t i = 0; i < soldiers.size(); ++i)
                if (soldiers[i]->lastAttack > lastStrikes[i]) return true;
            return false;
        },
        5))
        << "a soldier strikes";
    EXPECT_LT(enemyHealth->health, enemyHealth->maxHealth);
}
