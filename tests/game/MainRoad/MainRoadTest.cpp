#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <string>

#include "engine/assets/Json.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Driver.h"
#include "game/core/DATA.h"
#include "game/core/VelloKits.h"
#include "game/home/BagSystem.h"
#include "game/home/MaterialScript/HasilOlah.h"
#include "game/home/MaterialScript/MaterialBase.h"
#include "game/meta/LevelUpManager.h"

using eng::testing::Driver;

namespace {

// The joystick's stick area covers the screen; a drag of this many pixels is a full push.
constexpr eng::Vector2 kStick{300, 300};
constexpr float kPush = 60;
// A walk that gains less than this much ground in a check interval is held up by a node: it
// steps aside for a moment before heading on.
constexpr float kStuckGain = 0.1f;
constexpr float kStuckCheckSeconds = 0.5f;
constexpr float kSidestepSeconds = 0.5f;
constexpr eng::Vector3 kDropArea{3.5f, 0, 0};
constexpr const char* kBoardCards = "Canvas/RequestBoard/Content/";
constexpr const char* kLevelUpClaim = "Canvas/LevelUpPanel/Popup/Button_Claim";

bool InGameplay1() {
    return eng::SceneManager::GetActiveScene().name() == "Gameplay 1";
}

float FlatDistance(eng::Vector3 a, eng::Vector3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

eng::Json SavedRecord() {
    std::ifstream file(DATA::SavePath());
    return eng::Json::parse(file, nullptr, false);
}

// Plays the world through the driver's input only; reads the scene to decide where to go.
class Road {
public:
    explicit Road(Driver& driver) : driver(driver) {}

    eng::GameObject& Player() const { return *eng::GameObject::FindWithTag("Player"); }
    eng::Vector3 Here() const { return Player().transform().position(); }
    PlayerData& Record() const { return DATA::d->playerData; }

    // Holds the stick toward `point` until the player is within `near` of it, stepping aside
    // whenever a node holds the walk up.
    bool WalkTo(eng::Vector3 point, float near, float maxSeconds = 15) {
        driver.PointerDown(kStick);
        eng::Vector3 checkedAt = Here();
        float nextCheck = eng::Time::unscaledTime + kStuckCheckSeconds;
        float sidestepUntil = 0;
        const bool arrived = driver.StepUntil(
            [&] {
                const eng::Vector3 to = point - Here();
                if (std::hypot(to.x, to.z) <= near) return true;
                const float now = eng::Time::unscaledTime;
                if (now >= nextCheck) {
                    if (FlatDistance(Here(), checkedAt) < kStuckGain) sidestepUntil = now + kSidestepSeconds;
                    checkedAt = Here();
                    nextCheck = now + kStuckCheckSeconds;
                }
                const eng::Vector3 heading = now < sidestepUntil ? eng::Vector3(-to.z, 0, to.x) : to;
                driver.PointerDrag(kStick + kPush * StickFor(heading));
                return false;
            },
            maxSeconds);
        driver.PointerUp(kStick);
        driver.Step(2);
        return arrived;
    }

    // Walks from node to node of the kinds still wanted and lets the attack loop mine them.
    bool MineUntilFull(float maxSeconds = 40) {
        const float until = eng::Time::unscaledTime + maxSeconds;
        while (!BagSystem::Instance->CheckBag()) {
            if (eng::Time::unscaledTime > until) return false;
            const MaterialBase* node = NearestNode(WantedKind());
            if (!node) return false;
            eng::Ref<eng::GameObject> target(node->gameObject());
            WalkTo(target->transform().position(), 1.3f);
            driver.StepUntil(
                [&] {
                    return !target || target->GetComponent<MaterialBase>()->IsPicked() ||
                           BagSystem::Instance->CheckBag();
                },
                6);
        }
        return true;
    }

    // Stands in the drop area until the bag is empty.
    bool Unload() {
        if (!WalkTo(kDropArea, 0.4f)) return false;
        return driver.StepUntil([] { return BagSystem::Instance->storages.empty(); }, 10);
    }

    // Waits for a forged product to lie in the world, then walks into it.
    bool CollectProduct() {
        HasilOlah* product = nullptr;
        if (!driver.StepUntil([&] { return (product = LyingProduct()) != nullptr; }, 20)) return false;
        eng::Ref<eng::GameObject> item(product->gameObject());
        WalkTo(item->transform().position(), 0.3f);
        return driver.StepUntil([&] { return !item || item->GetComponent<HasilOlah>()->IsCollected(); }, 3);
    }

    // Collects products as the forge makes them, until the stock covers a request or the forge
    // has nothing left to work.
    void CollectProducts() {
        while (!ClaimableRequest())
            if (!CollectProduct()) return;
    }

    // The first open request the stock covers, or none.
    const RequestData* ClaimableRequest() const {
        const auto& open = Record().requestData;
        auto covered = std::ranges::find_if(open, [&](const RequestData& request) {
            return std::ranges::all_of(request.modifiedRequestItems, [&](const Storage& item) {
                const Storage* owned = DATA::d->FindHasilOlah(item.materialSO);
                return owned && owned->amount >= item.amount;
            });
        });
        return covered == open.end() ? nullptr : &*covered;
    }

private:
    // Up on the stick walks +x+z: the stick is the world direction turned back by 45 degrees.
    static eng::Vector2 StickFor(eng::Vector3 to) {
        const float length = std::hypot(to.x, to.z);
        if (length < 1e-4f) return eng::Vector2(0);
        return eng::Vector2(to.x - to.z, to.x + to.z) / (length * std::sqrt(2.0f));
    }

    // Wood while the stock has less than a job's worth per product; else the raw material the
    // first open request's products are forged from.
    std::string WantedKind() const {
        const RequestData& request = Record().requestData.front();
        const Storage& item = request.modifiedRequestItems.front();
        const Storage* wood = DATA::d->FindStorageOnBaseCamp("Wood");
        const int woodInBag = CarriedOf("Wood");
        if ((wood ? wood->amount : 0) + woodInBag < 2 * item.amount) return "Wood";
        for (const MaterialBase* node : eng::FindObjectsOfType<MaterialBase>())
            if (auto config = node->GetConfig();
                config && config->hasilOlah && config->hasilOlah->nama == item.materialSO)
                return config->nama;
        return "Stone";
    }

    int CarriedOf(const std::string& kind) const {
        const auto& carried = BagSystem::Instance->storages;
        auto entry = std::ranges::find(carried, kind, &Storage::materialSO);
        return entry == carried.end() ? 0 : entry->amount;
    }

    const MaterialBase* NearestNode(const std::string& kind) const {
        const MaterialBase* nearest = nullptr;
        float best = std::numeric_limits<float>::max();
        for (const MaterialBase* node : eng::FindObjectsOfType<MaterialBase>()) {
            if (node->IsPicked() || !node->GetConfig() || node->GetConfig()->nama != kind) continue;
            const float distance = FlatDistance(node->transform().position(), Here());
            if (distance < best) best = distance, nearest = node;
        }
        return nearest;
    }

    static HasilOlah* LyingProduct() {
        for (HasilOlah* product : eng::FindObjectsOfType<HasilOlah>())
            if (!product->IsCollected() && !product->isBuildDifference) return product;
        return nullptr;
    }

    Driver& driver;
};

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

    for (int round = 0; round < 6 && road.Record().level == startLevel; ++round) {
        while (!road.ClaimableRequest()) {
            ASSERT_TRUE(road.MineUntilFull()) << "round " << round << ": the attack loop fills the bag";
            ASSERT_TRUE(road.Unload()) << "round " << round << ": the drop area empties the bag";
            road.CollectProducts();
        }
        const std::string id = road.ClaimableRequest()->ID;
        const int completed = road.Record().lifetimeStats.completeRequestCount;
        driver.Step(2);
        const auto press = driver.PressButton(kBoardCards + id + "/Parent");
        ASSERT_TRUE(press.ran) << "claim of " << id << ": " << press.failure;
        EXPECT_EQ(road.Record().lifetimeStats.completeRequestCount, completed + 1) << id << " is paid";
        driver.Advance(1);
    }
    ASSERT_EQ(road.Record().level, startLevel + 1) << "the requests paid a level";

    ASSERT_TRUE(driver.StepUntil([] { return LevelUpManager::Instance->IsOpen(); }, 2));
    const auto claim = driver.PressButton(kLevelUpClaim);
    ASSERT_TRUE(claim.ran) << claim.failure;
    ASSERT_TRUE(driver.StepUntil([] { return !LevelUpManager::Instance->IsOpen(); }, 3));
    driver.Advance(1);

    const eng::Json before = SavedRecord();
    ASSERT_TRUE(before.is_object());
    const PlayerData& live = road.Record();
    EXPECT_EQ(before["level"], live.level);
    EXPECT_EQ(before["currency"], eng::Json(live.currency));
    EXPECT_GT(live.currency.coin, 0) << "a finished request pays coins";
    const eng::Json& stats = before["lifetimeStats"];
    EXPECT_GT(stats["gatherWoodCount"].get<int>(), 0);
    EXPECT_GT(stats["gatherStoneCount"].get<int>(), 0);
    EXPECT_GE(stats["completeRequestCount"].get<int>(), 1);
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
