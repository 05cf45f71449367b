/*
 * Tests the camp's workers, who fetch finished products or wander until their shift ends and then
 * rest at home. Start builds the camp, the forge and the WorkerManager for a chosen camp level;
 * the level decides how many workers there are and how long, how fast and with what rest they
 * work. Tests then place products, step frames and read the workers' state flags, the list of
 * products on offer and the player record. Movement is checked against distance divided by speed,
 * with tolerances given in frames where the exact frame may vary.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/Prefabs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "game/config/BaseCampUpgradeSO.h"
#include "game/core/DATA.h"
#include "game/home/BaseCampManager.h"
#include "game/home/MaterialScript/HasilOlah.h"
#include "game/home/WorkerManager.h"
#include "game/scenes/BaseCampPrefab.h"

using eng::GameObject;
using eng::Vector3;
using eng::testing::Driver;
using UpgradeType = BaseCampUpgrade::UpgradeType;

namespace {

constexpr const char* kUpgradeButton = "Canvas/BaseCampPanel/Window/btnUpgrade";
const Vector3 kOffset{2, 0, 2};
constexpr float kDuration = 3;
constexpr float kCooldown = 2;
constexpr float kSpeed = 4;
constexpr float kFrame = Driver::kFrame;

// Camp levels: the starting look, then 1 worker, 2 more, a 0.5 s shorter rest, 2 s more work,
// 1.5 more speed, and a rest 10 s shorter (more than the scene's whole rest).
std::shared_ptr<BaseCampUpgradeSO> CrewUpgrades() {
    auto list = std::make_shared<BaseCampUpgradeSO>();
    // Each entry has the same look and costs 10, so only kind and value matter to these tests and
    // 10 coins pay for whichever is next.
    auto add = [&](UpgradeType type, float value) {
        list->baseCampUpgrade.push_back({.icon = "",
                                         .mesh = "box",
                                         .upgradeType = type,
                                         .value = value,
                                         .price = 10,
                                         .maxHasilOlah = 20,
                                         .scalingRadiusOpenUpgrade = 1.5f,
                                         .scalingLoadingBar = 1});
    };
    add(UpgradeType::IncreaseMaxHasilOlah, 0);
    add(UpgradeType::AddWorker, 1);
    add(UpgradeType::AddWorker, 2);
    add(UpgradeType::DecreaseCDWorker, 0.5f);
    add(UpgradeType::IncreaseDurationWorker, 2);
    add(UpgradeType::IncreaseSpeedWorker, 1.5f);
    // Together with the 0.5 above this takes 10.5 s off a rest of 2 s, which tests the lower limit
    // of 0.
    add(UpgradeType::DecreaseCDWorker, 10);
    return list;
}

// Distance over the ground; height is left out, as products lie slightly above it.
float Flat(Vector3 a, Vector3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// The camp of world 1 at the origin with the forge beside it and the crew's manager, the camp's
// upgrades bought up to `campLevel`.
struct Crew : ::testing::Test {
    Driver driver;
    DATA& data = driver.Spawn<DATA>("DATA");
    PlayerData& record = data.playerData;
    BaseCampManager* camp = nullptr;
    WorkerManager* crew = nullptr;

    // Called by each test rather than by a constructor, because the camp level has to be in the
    // record before the crew is made from it. Values set inside the build are in place before the
    // first frame, so the manager takes them as the scene's own.
    void Start(int campLevel, float speed = kSpeed) {
        record.levelBaseCamp = campLevel;
        driver.Build([&] {
            driver.Spawn<eng::EventSystem>("EventSystem");
            GameObject& canvas = driver.Spawn("Canvas");
            canvas.AddComponent<eng::Canvas>();
            camp = BaseCampPrefab::Place(1, canvas)->GetComponent<BaseCampManager>();
            camp->baseCampUpgradeSO = CrewUpgrades();
            eng::Instantiate("Forge", Vector3(-3.5f, 0, 0));
            crew = &driver.Spawn<WorkerManager>("WorkerManager");
            crew->workerPrefab = "Worker";
            crew->rootWorker = &driver.Spawn("Workers");
            crew->durationWorker = kDuration;
            crew->cooldownWorker = kCooldown;
            crew->speedWorker = speed;
            crew->offsetPosition = kOffset;
        });
        driver.Step();
    }

    // Worked out from the building and the offset, independently of where the manager believes
    // home is.
    Vector3 Home() const { return camp->baseCamp->transform().position() + kOffset; }

    // The returned reference lasts only as long as the product, which is gone some time after it
    // is picked up.
    HasilOlah& Product(Vector3 at) {
        HasilOlah* product = nullptr;
        driver.Build([&] {
            product = eng::Instantiate("Product Brick", at)->GetComponent<HasilOlah>();
            product->hasilOlah = {"Brick", 1, true};
        });
        return *product;
    }

    int Bricks() const {
        const Storage* owned = data.FindHasilOlah("Brick");
        return owned ? owned->amount : 0;
    }

    static Vector3 At(const Worker& worker) { return worker.workerGb->transform().position(); }
    static bool Moving(const Worker& worker) {
        return worker.workerGb->GetComponent<eng::Animator>()->GetBool("Move");
    }
    // Asks for exactly one listing, so a product that is missing and one listed twice both fail.
    bool Offered(const HasilOlah& product) const {
        return std::ranges::count(crew->hasilObj, &product.gameObject()) == 1;
    }
};

}  // namespace

// Follows one worker through a full cycle: wandering, walking home, shrinking away, resting and
// reappearing.
TEST_F(Crew, WithNoProductAWorkerWandersUntilItsDurationThenRestsAtHome) {
    Start(2, 20);  // one worker, fast enough for several walks
    ASSERT_EQ(crew->currentWorker.size(), 1u);
    Worker& worker = crew->currentWorker[0];
    EXPECT_LE(Flat(At(worker), Home()), 20 * kFrame + 1e-4f) << "made at home, one frame's walk ago";
    EXPECT_EQ(worker.workerGb->transform().localScale(), Vector3(1));
    // Start has already run one frame of work, so the shift began one frame before now.
    const float started = eng::Time::time - kFrame;

    // Each walk ends at a spot outside the ground disc, and the next one starts.
    const float disc = camp->cylinderGround->transform().localScale().x * 0.5f;
    int arrivals = 0;
    while (worker.onWork) {
        // Sampled before the step: an arrival shows as the walking flag dropping during that
        // frame. The end of the shift drops it too, so the worker must also still be at work for
        // it to count.
        const bool wasWalking = worker.onRandomWalk;
        driver.Step();
        if (wasWalking && !worker.onRandomWalk && worker.onWork) {
            ++arrivals;
            EXPECT_GT(Flat(At(worker), camp->transform().position()), disc) << "walk " << arrivals;
            EXPECT_NEAR(At(worker).y, 0, 1e-4f);
        }
        if (worker.onWork) {
            EXPECT_TRUE(Moving(worker));
        }
        // Ends the loop with a failure after four seconds if the worker never stops working.
        ASSERT_LT(eng::Time::time - started, kDuration + 1) << "the duration ends";
    }
    EXPECT_GE(arrivals, 2) << "it wanders from spot to spot";
    EXPECT_NEAR(eng::Time::time - started, kDuration, 1.5f * kFrame)
        << "it heads home when the duration ends";
    EXPECT_FLOAT_EQ(worker.cooldown, kCooldown);

    // The time for the walk home at 20 units per second. The extra 0.25 s below leaves room for
    // the shrinking on arrival.
    const float back = Flat(At(worker), Home()) / 20;
    driver.Advance(back + 0.25f);
    EXPECT_LT(Flat(At(worker), Home()), 1e-3f);
    EXPECT_LT(worker.workerGb->transform().localScale().x, 1e-3f) << "it shrinks away on arrival";
    EXPECT_FALSE(Moving(worker));

    const float rested = eng::Time::time;
    ASSERT_TRUE(driver.StepUntil([&] { return worker.onWork; }, kCooldown));
    // The rest is counted from the end of work and includes the walk home. With a walk of 0.3 s, 2
    // - 0.3 - 0.25 leaves 1.45 s to wait.
    EXPECT_NEAR(eng::Time::time - rested, kCooldown - back - 0.25f, 2 * kFrame);
    EXPECT_EQ(At(worker), Home()) << "it reappears at home";
    EXPECT_FLOAT_EQ(worker.duration, kDuration);
    driver.Advance(0.25f);
    EXPECT_EQ(worker.workerGb->transform().localScale(), Vector3(1));
}

TEST_F(Crew, TwoProductsAndThreeWorkersTwoFetchOneEachAndTheThirdWanders) {
    Start(3);
    ASSERT_EQ(crew->currentWorker.size(), 3u);
    // The products are placed by hand and not forged, so the count of unfinished business is set
    // to match; collecting both must bring it back to 0.
    record.currentHasilOlah = 2;
    HasilOlah& first = Product({8, 0.2f, 8});
    HasilOlah& second = Product({-8, 0.2f, 8});
    driver.Step(2);

    std::vector<const GameObject*> claimed;
    int wandering = 0;
    for (const Worker& worker : crew->currentWorker) {
        if (worker.target) claimed.push_back(worker.target.get());
        if (worker.onRandomWalk) ++wandering;
    }
    // Either worker may have taken either product, so both lists are sorted by address before they
    // are compared.
    std::ranges::sort(claimed);
    std::vector<const GameObject*> both{&first.gameObject(), &second.gameObject()};
    std::ranges::sort(both);
    EXPECT_EQ(claimed, both) << "each product is claimed by one worker";
    EXPECT_EQ(wandering, 1);
    EXPECT_TRUE(crew->hasilObj.empty()) << "claimed products are off the list";

    // Touched, each product's fragments credit the player 1.1 s later.
    ASSERT_TRUE(driver.StepUntil(
        [&] { return crew->currentWorker[0].onJobDone && crew->currentWorker[1].onJobDone; }, 5));
    // Touching a product credits nothing yet; the bricks arrive with the delayed fragments.
    EXPECT_EQ(Bricks(), 0);
    driver.Advance(HasilOlah::kOtherDelay + 0.45f);
    EXPECT_EQ(Bricks(), 6) << "two products, three fragments each";
    EXPECT_EQ(record.currentHasilOlah, 0);
}

TEST_F(Crew, AWorkerUpgradeRebuildsTheCrewAtHomeAndKeepsEveryProductOnOfferOnce) {
    Start(2);
    // About 13 units from home at 4 units per second is more than three seconds of walking, so the
    // worker is still on its way when the upgrade is bought.
    HasilOlah& far = Product({15, 0.2f, 0});
    driver.Step();
    ASSERT_EQ(crew->currentWorker[0].target.get(), &far.gameObject());
    // Placed after the only worker has claimed the first product, so this one stays on the list.
    HasilOlah& lying = Product({-15, 0.2f, 5});
    driver.Advance(1);
    ASSERT_TRUE(crew->currentWorker[0].onPick) << "on its way";
    ASSERT_TRUE(Offered(lying));
    // Kept only to be compared with the new bodies. It is not followed after the crew has been
    // rebuilt.
    const GameObject* oldBody = crew->currentWorker[0].workerGb.get();

    record.currency.coin = 10;
    camp->OpenPanel(true);
    ASSERT_TRUE(driver.PressButton(kUpgradeButton));
    EXPECT_EQ(record.levelBaseCamp, 3);
    // Checked without a frame in between: pressing the button must replace the crew at once.
    ASSERT_EQ(crew->currentWorker.size(), 3u) << "1 + 2 workers";
    for (const Worker& worker : crew->currentWorker) {
        EXPECT_EQ(At(worker), Home());
        EXPECT_NE(worker.workerGb.get(), oldBody);
        EXPECT_TRUE(worker.onWork);
    }
    EXPECT_EQ(crew->hasilObj.size(), 2u);
    EXPECT_TRUE(Offered(far)) << "the product the old crew claimed is on offer again";
    EXPECT_TRUE(Offered(lying));
    // The old body is removed only as the frame passes, so the children are counted after it.
    driver.Step();
    EXPECT_EQ(crew->rootWorker->transform().childCount(), 3) << "the old worker is gone";
}

// Each run overwrites the manager's own duration, rest and speed, so it must start from the
// remembered scene values. At level 6 that gives 5, 1.5 and 5.5 both times; building on the last
// result would give 7, 1 and 7 on the second run.
TEST_F(Crew, SetTimerStartsFromTheScenesValuesEveryRun) {
    Start(1);
    struct Case {
        int campLevel;
        int workers;
        float duration, cooldown, speed;
    } cases[] = {
        {1, 0, kDuration, kCooldown, kSpeed},
        {2, 1, kDuration, kCooldown, kSpeed},
        {6, 3, kDuration + 2, kCooldown - 0.5f, kSpeed + 1.5f},
        {7, 3, kDuration + 2, 0, kSpeed + 1.5f},  // the rest never goes below 0
    };
    for (const Case& c : cases) {
        record.levelBaseCamp = c.campLevel;
        for (int run = 1; run <= 2; ++run) {
            crew->SetTimer();
            const std::string at =
                "camp level " + std::to_string(c.campLevel) + ", run " + std::to_string(run);
            EXPECT_EQ(crew->workerCount, c.workers) << at;
            EXPECT_FLOAT_EQ(crew->durationWorker, c.duration) << at;
            EXPECT_FLOAT_EQ(crew->cooldownWorker, c.cooldown) << at;
            EXPECT_FLOAT_EQ(crew->speedWorker, c.speed) << at;
            // A repeated run must replace the workers and not add to them, so the size is checked
            // after each one.
            ASSERT_EQ(crew->currentWorker.size(), static_cast<size_t>(c.workers)) << at;
            for (const Worker& worker : crew->currentWorker) {
                EXPECT_FLOAT_EQ(worker.initialDuration, c.duration) << at;
                EXPECT_FLOAT_EQ(worker.initialCooldown, c.cooldown) << at;
                EXPECT_FLOAT_EQ(worker.speed, c.speed) << at;
            }
        }
    }
}

// The player or a goblin getting to the product first ends the walk without a word; the worker
// goes on with its work.
enum class TakenBy { Player, Goblin };

// The Crew fixture with a parameter, so both ways of losing a product go through the same checks.
struct CrewProductTaken : Crew, ::testing::WithParamInterface<TakenBy> {};

TEST_P(CrewProductTaken, EndsTheWalkQuietly) {
    Start(2);
    // Roughly 10 units away at 4 per second, so after half a second the worker is still well short
    // of it.
    HasilOlah& product = Product({12, 0.2f, 0});
    driver.Step();
    Worker& worker = crew->currentWorker[0];
    ASSERT_EQ(worker.target.get(), &product.gameObject());
    driver.Advance(0.5f);
    if (GetParam() == TakenBy::Player) {
        driver.Build([&] {
            // Spawned right on the product, so the colliders meet and the product is taken by
            // touch.
            GameObject& player = driver.Spawn("Player", product.transform().position());
            player.SetTag("Player");
            player.AddComponent<eng::SphereCollider>().radius = 0.4f;
        });
    } else {
        ASSERT_TRUE(product.Claim());
        // The claimed product stays in the scene for another half second, so the worker must let
        // go because of the claim and not because the object has vanished.
        eng::Object::Destroy(product.gameObject(), 0.5f);
    }
    driver.Step(2);
    EXPECT_FALSE(worker.target);
    EXPECT_FALSE(worker.onPick);
    EXPECT_TRUE(worker.onJobDone);
    // Remembered to show that a single further frame already moves the worker on a new walk.
    const Vector3 stopped = At(worker);
    driver.Step();
    EXPECT_TRUE(worker.onRandomWalk) << "it wanders on";
    EXPECT_NE(At(worker), stopped);
    driver.Advance(1);
    // Reads the whole log: no errors from any source, and no line that mentions a worker at
    // whatever level.
    for (const auto& line : driver.log()) {
        EXPECT_NE(line.level, eng::LogLevel::Error) << line.text;
        EXPECT_EQ(line.text.find("Worker"), std::string::npos) << line.text;
    }
}

INSTANTIATE_TEST_SUITE_P(ByPlayerOrGoblin, CrewProductTaken,
                         ::testing::Values(TakenBy::Player, TakenBy::Goblin));
