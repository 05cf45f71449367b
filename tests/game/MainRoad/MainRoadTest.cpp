#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "Road.h"
#include "TutorialDone.h"
#include "engine/assets/Json.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Driver.h"
#include "game/combat/EnemyAgent.h"
#include "game/combat/Goblin.h"
#include "game/combat/GoblinSpawner.h"
#include "game/combat/HealthSystem.h"
#include "game/combat/Spawner.h"
#include "game/combat/TargetSystem.h"
#include "game/config/MaterialSO.h"
#include "game/config/RequestKingSO.h"
#include "game/core/DATA.h"
#include "game/home/BagSystem.h"
#include "game/home/MaterialScript/ForgeMechanic.h"
#include "game/meta/LevelUpManager.h"

using eng::testing::Driver;

namespace {

bool InGameplay1() {
    return eng::SceneManager::GetActiveScene().name() == "Gameplay 1";
}

eng::Json SavedRecord() {
    std::ifstream file(DATA::SavePath());
    return eng::Json::parse(file, nullptr, false);
}

// What a claim pays: the products' sell value in coins and the definition's gems.
struct Pay {
    int coin = 0, gem = 0;
};

Pay PayOf(const RequestData& request) {
    Pay pay;
    for (const Storage& item : request.modifiedRequestItems)
        pay.coin += eng::Resources::Load<MaterialSO>("HasilOlah/" + item.materialSO)->hargaJual * item.amount;
    for (const RewardRequestKing& reward :
         eng::Resources::Load<RequestKingSO>("RequestKing/" + request.ID)->reward)
        if (reward.rewardType == RewardType::Gem) pay.gem += reward.rewardValue;
    return pay;
}

std::map<std::string, int> CampStock() {
    std::map<std::string, int> stock;
    for (const Storage& entry : DATA::d->playerData.storagesBaseCamp) stock[entry.materialSO] = entry.amount;
    return stock;
}

std::string BagLabel() {
    return BagSystem::Instance->numberStorage ? BagSystem::Instance->numberStorage->text : "(no label)";
}

}  // namespace

TEST(MainRoad, NewGameToFirstLevelUpAndBack) {
    Driver driver;
    driver.LoadScene("_First");
    ASSERT_TRUE(driver.StepUntil(InGameplay1, 10)) << "a new game boots into the first world";
    driver.Advance(1);
    Road road(driver);
    ASSERT_NE(eng::GameObject::FindWithTag("Player"), nullptr);
    ASSERT_FALSE(road.Record().requestData.empty()) << "the king's board has requests";
    const int startLevel = road.Record().level;

    // The first level-up pays 150 coins (its row's fixed amount) and round(1.25 * 5 + 3) gems.
    Pay expected{150, 9};
    for (int round = 0; round < 6 && road.Record().level == startLevel; ++round) {
        while (!road.ClaimableRequest()) {
            const RequestData target = *road.CheapestRequest();
            if (road.WantedKind(target).empty()) {
                ASSERT_TRUE(road.CollectProduct()) << "round " << round << ": the forge makes the product";
                road.CollectLyingProducts();
                continue;
            }
            ASSERT_TRUE(road.MineFor(target)) << "round " << round << ": the attack loop fills the bag";
            std::map<std::string, int> expectedStock = CampStock();
            for (const Storage& carried : BagSystem::Instance->storages)
                expectedStock[carried.materialSO] += carried.amount;
            const int jobsBefore = road.Record().currentHasilOlah;
            ASSERT_TRUE(road.Unload()) << "round " << round << ": the drop area empties the bag";
            EXPECT_EQ(BagLabel(), "0/20");
            // What the forge started meanwhile took its raw material and twice its wood per job.
            auto raw = DATA::d->FindMaterialAccordingHasilOlah(target.modifiedRequestItems.front());
            const int jobs = road.Record().currentHasilOlah - jobsBefore;
            expectedStock[raw->nama] -= jobs * raw->requiredmentOlah;
            expectedStock["Wood"] -= jobs * 2 * raw->woodNeeded;
            std::erase_if(expectedStock,
                          [](const auto& entry) { return entry.first != "Wood" && entry.second == 0; });
            EXPECT_EQ(CampStock(), expectedStock)
                << "round " << round << ": the camp holds what was unloaded";
            road.CollectLyingProducts();
        }
        const RequestData claimed = *road.ClaimableRequest();
        const Pay pay = PayOf(claimed);
        const Currency before = road.Record().currency;
        driver.Step(2);
        const auto press = driver.PressButton("Canvas/RequestBoard/Content/" + claimed.ID + "/Parent");
        ASSERT_TRUE(press.ran) << "claim of " << claimed.ID << ": " << press.failure;
        const int levelUpCoins = road.Record().level > startLevel ? 150 : 0;
        EXPECT_EQ(road.Record().currency.coin, before.coin + pay.coin + levelUpCoins)
            << claimed.ID << " pays its products' sell value";
        EXPECT_EQ(road.Record().currency.gem, before.gem + pay.gem + (levelUpCoins ? 9 : 0));
        expected.coin += pay.coin;
        expected.gem += pay.gem;
        driver.Advance(1);
    }
    ASSERT_EQ(road.Record().level, startLevel + 1) << "the requests paid a level";

    ASSERT_TRUE(driver.StepUntil([] { return LevelUpManager::Instance->IsOpen(); }, 2));
    const auto claim = driver.PressButton("Canvas/LevelUpPanel/Popup/Button_Claim");
    ASSERT_TRUE(claim.ran) << claim.failure;
    ASSERT_TRUE(driver.StepUntil([] { return !LevelUpManager::Instance->IsOpen(); }, 3));
    driver.Advance(1);

    const eng::Json before = SavedRecord();
    ASSERT_TRUE(before.is_object());
    const PlayerData& live = road.Record();
    EXPECT_EQ(before["level"], live.level);
    EXPECT_EQ(live.currency.coin, expected.coin) << "the claims' sell values and the level-up's 150";
    EXPECT_EQ(live.currency.gem, expected.gem) << "the claims' gems and the level-up's 9";
    EXPECT_EQ(before["currency"], eng::Json(live.currency));
    const eng::Json& stats = before["lifetimeStats"];
    EXPECT_EQ(stats["completeRequestCount"], 2) << "two requests finish the first level";
    EXPECT_GT(stats["gatherWoodCount"].get<int>(), 0);
    EXPECT_GT(stats["gatherStoneCount"].get<int>(), 0);
    EXPECT_GE(stats["produceStoneCount"].get<int>(), 1) << "bricks were collected";
    EXPECT_EQ(stats["completeRequestCount"], live.lifetimeStats.completeRequestCount);
    // Mining goes on beside the last product; the bag's counts are saved at the next drop.
    EXPECT_LE(stats["gatherStoneCount"].get<int>(), live.lifetimeStats.gatherStoneCount);
    // So does the forge: products collected since the claim are saved at the next save, but
    // what the claim spent is saved.
    EXPECT_LE(stats["produceStoneCount"].get<int>(), live.lifetimeStats.produceStoneCount);
    for (const eng::Json& saved : before["hasilOlah"]) {
        const Storage* owned = DATA::d->FindHasilOlah(saved["materialSO"].get<std::string>());
        ASSERT_NE(owned, nullptr) << saved.dump();
        EXPECT_LE(saved["amount"].get<int>(), owned->amount) << saved.dump();
    }
    EXPECT_EQ(before["requestData"], eng::Json(live.requestData));
    EXPECT_EQ(before["requestData"].size(), 4u) << "a claimed request is replaced";

    // Quit and launch again on the same data directory.
    driver.Restart();
    driver.LoadScene("_First");
    driver.Step();
    ASSERT_NE(DATA::d.get(), nullptr);
    EXPECT_EQ(eng::Json(DATA::d->playerData), before) << "the next launch reads the whole saved record";
    ASSERT_TRUE(driver.StepUntil(InGameplay1, 10)) << "and boots into the first world again";
    driver.Advance(1);
    const eng::Json after = eng::Json(DATA::d->playerData);
    // The forge takes its next job from the camp's stock as soon as the world runs.
    for (const char* key : {"level", "exp", "currency", "lifetimeStats", "hasilOlah", "requestData"})
        EXPECT_EQ(after[key], before[key]) << key << " survives the restart";
}

TEST(MainRoad, EnemiesAndGoblins) {
    Driver driver;
    driver.LoadScene("_First");
    ASSERT_TRUE(driver.StepUntil(InGameplay1, 10));
    FinishTutorial(DATA::d->playerData);  // a new game, before its welcome: no panel holds the fights
    driver.Advance(1);
    Road road(driver);
    auto* health = road.Player().GetComponent<HealthSystem>();
    Spawner& spawner = *Spawner::instance;
    spawner.multiplerChance = 0;  // one enemy per wave: the hit and the kill are that one's
    // As if guards had just been called: none comes for the nodes passed on the way.
    road.Player().GetComponent<TargetSystem>()->waitSpawn = true;

    // Out past the field, where no node stands, the countdown sends a stone enemy 4 units beyond.
    const eng::Vector3 outside{0, 0, -24};
    ASSERT_TRUE(road.RunTo(outside, 0.5f));
    ASSERT_TRUE(driver.StepUntil([&] { return !spawner.EnemySpawned.empty(); }, 16)) << "within 15 s";
    eng::Ref<eng::GameObject> first(spawner.EnemySpawned.front());
    EXPECT_EQ(first->name(), "Tarsk Stone(Clone)");
    const eng::Vector3 spawnedAt = first->transform().position();
    EXPECT_NEAR(eng::Distance(spawnedAt, road.Here()), 4, 0.05f);
    EXPECT_GT(glm::length(spawnedAt), glm::length(road.Here())) << "on the side away from the camp";
    auto& enemy = *first->GetComponent<EnemyAgent>();
    const int full = health->health;
    ASSERT_TRUE(driver.StepUntil([&] { return !first || health->health < full; }, 10))
        << "it chases and hits";
    EXPECT_EQ(full - health->health, static_cast<int>(enemy.AtkDamage)) << "by exactly its attack damage";
    ASSERT_TRUE(driver.StepUntil([&] { return !first || enemy.IsDead(); }, 10)) << "the combo kills it";
    EXPECT_EQ(road.Record().lifetimeStats.killEnemiesCount, 1);
    EXPECT_EQ(SavedRecord()["lifetimeStats"]["killEnemiesCount"], 1) << "the kill is saved";

    // The next one is left behind: the player runs into the camp, and it goes home and away.
    ASSERT_TRUE(driver.StepUntil(
        [&] { return !spawner.EnemySpawned.empty() && spawner.EnemySpawned.front() != first; }, 20));
    eng::Ref<eng::GameObject> second(spawner.EnemySpawned.front());
    ASSERT_TRUE(road.RunTo({0, 0, -1}, 0.5f));
    ASSERT_TRUE(driver.StepUntil([&] { return !second; }, 4)) << "gone 3 s after the player is in the camp";
    EXPECT_TRUE(spawner.EnemySpawned.empty());
    EXPECT_EQ(road.Record().lifetimeStats.killEnemiesCount, 1) << "leaving is no kill";
    EXPECT_EQ(SavedRecord()["lifetimeStats"]["killEnemiesCount"], 1);

    // Twenty bricks from the forge lying about bring goblins 50 s later.
    auto* slot = eng::FindObjectOfType<ForgeMechanic>();
    ASSERT_NE(slot, nullptr);
    slot->currentOlah = {"Stone", 5, false};
    for (int product = 0; product < 20; ++product) {
        ++road.Record().currentHasilOlah;  // as a job start counts it
        slot->OlahMaterial();
    }
    ASSERT_TRUE(driver.StepUntil([] { return GoblinSpawner::instance->maxHasilOlah; }, 1.05f));
    const float counted = eng::Time::time;
    ASSERT_TRUE(driver.StepUntil([] { return !GoblinSpawner::instance->goblinList.empty(); }, 51));
    EXPECT_NEAR(eng::Time::time - counted, 50, 0.1f);
    driver.Advance(4.1f);  // a wave of three has its last out 4 s after its first
    ASSERT_GE(GoblinSpawner::instance->goblinList.size(), 2u);
    ASSERT_LE(GoblinSpawner::instance->goblinList.size(), 3u);
    std::vector<eng::Ref<eng::GameObject>> goblins = GoblinSpawner::instance->goblinList;

    // The first to take a product carries it off for good.
    Goblin* thief = nullptr;
    auto carrying = [&] {
        for (const auto& goblin : goblins)
            if (goblin && goblin->GetComponent<Goblin>()->hasPick && goblin->GetComponent<Goblin>() != thief)
                return goblin->GetComponent<Goblin>();
        return static_cast<Goblin*>(nullptr);
    };
    // Until one is killed, a goblin gone is one that got home with what it took.
    auto taken = [&] {
        return std::ranges::count_if(goblins, [](const eng::Ref<eng::GameObject>& goblin) {
            return !goblin || goblin->GetComponent<Goblin>()->hasPick;
        });
    };
    ASSERT_TRUE(driver.StepUntil([&] { return (thief = carrying()) != nullptr; }, 30));
    eng::Ref<eng::GameObject> gone(thief->gameObject());
    EXPECT_EQ(road.Record().currentHasilOlah, 20 - taken()) << "a taken product no longer lies about";

    // Another one is killed while it carries: the product bursts to the player, the coins are saved.
    Goblin* killed = nullptr;
    ASSERT_TRUE(driver.StepUntil([&] { return (killed = carrying()) != nullptr; }, 30));
    const Storage* owned = DATA::d->FindHasilOlah("Brick");
    const int bricks = owned ? owned->amount : 0;
    const int coins = road.Record().currency.coin;
    EXPECT_EQ(road.Record().currentHasilOlah, 20 - taken());
    killed->TakeDamage(1000);
    EXPECT_GE(road.Record().currency.coin - coins, 1);
    EXPECT_LE(road.Record().currency.coin - coins, 3);
    EXPECT_EQ(SavedRecord()["currency"]["coin"], road.Record().currency.coin) << "the coins are saved";
    ASSERT_TRUE(driver.StepUntil(
        [&] {
            const Storage* now = DATA::d->FindHasilOlah("Brick");
            return now && now->amount == bricks + 3;
        },
        3))
        << "its three fragments credit the brick three times";
    ASSERT_TRUE(driver.StepUntil([&] { return !gone; }, 40)) << "the thief gets home and vanishes";
    EXPECT_EQ(DATA::d->FindHasilOlah("Brick")->amount, bricks + 3) << "with its product: none for the player";
}
