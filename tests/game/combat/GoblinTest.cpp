/*
 * Plays out goblin theft in a simulated scene: the spawner counts products lying about and sends a
 * wave, and a goblin walks to a product, carries it home or dies on the way. Each test builds a
 * GoblinRig, places products and goblins, then runs the rig's driver for a set time or until a
 * condition holds. A product shows up in both the saved record's count and the workers' list, and
 * the tests read both back. Objects that may be destroyed midway are held through eng::Ref, which
 * tests false once the object is gone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "EnemyRig.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Json.h"
#include "engine/assets/Prefabs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/io/Files.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneManager.h"
#include "game/combat/Goblin.h"
#include "game/combat/GoblinSpawner.h"
#include "game/combat/HealthSystem.h"
#include "game/combat/Hitbox.h"
#include "game/combat/RES.h"
#include "game/core/DATA.h"
#include "game/home/MaterialScript/HasilOlah.h"
#include "game/home/WorkerManager.h"

using eng::Vector3;

namespace {

// The enemy rig with the workers' product list and the goblin spawner.
struct GoblinRig : EnemyRig {
    WorkerManager* workers = nullptr;
    GoblinSpawner* goblins = nullptr;

    // The default position keeps the player well away from the x axis, where most tests lay their
    // products and goblins. One frame passes before a test gets the rig.
    explicit GoblinRig(Vector3 playerAt = {-20, 0, -20}) : EnemyRig(playerAt) {
        driver.Build([&] {
            workers = &driver.Spawn<WorkerManager>("WorkerManager");
            goblins = &driver.Spawn<GoblinSpawner>("GoblinSpawner");
            goblins->goblin = "Goblin";
        });
        driver.Step();
    }

    // A forged brick lying at `at`, as the forge drops one.
    eng::GameObject& Product(Vector3 at) {
        eng::GameObject* product = eng::Instantiate("Product Brick", at);
        product->GetComponent<HasilOlah>()->hasilOlah = {"Brick", 1, true};
        // The count in the record is raised by hand here, and the theft test expects it back at 0
        // once a goblin has taken the only product.
        data->playerData.currentHasilOlah += 1;
        return *product;
    }
    Goblin& GoblinAt(Vector3 at) { return *eng::Instantiate("Goblin", at)->GetComponent<Goblin>(); }
    int Bricks() const {
        // A brick that was never collected may have no entry, which reads as 0.
        const Storage* owned = data->FindHasilOlah("Brick");
        return owned ? owned->amount : 0;
    }
};

// Returns -1 when there is no save or it lacks a currency section, so a missing save can't pass
// for a balance of zero coins.
int SavedCoins() {
    const auto saved = eng::Json::parse(eng::Files::Read(DATA::SavePath()).value_or("{}"));
    return saved.contains("currency") ? saved["currency"].value("coin", 0) : -1;
}

}  // namespace

TEST(GoblinSpawner, TwentyProductsLyingAboutBringGoblinsFiftySecondsLater) {
    GoblinRig rig;
    // Puts 19 products in a row from x = -9 to x = 9, one short of the twenty that start the
    // countdown.
    for (int i = 0; i < 19; ++i) rig.Product({static_cast<float>(i) - 9, 0, 5});
    // Sixty seconds outlast the fifty-second countdown, so a wave wrongly started by 19 products
    // would be seen here.
    rig.driver.Advance(60);
    EXPECT_FALSE(rig.goblins->maxHasilOlah);
    EXPECT_EQ(rig.Count("Goblin(Clone)"), 0) << "19 bring none";
    rig.Product({0, 0, 7});
    ASSERT_TRUE(rig.driver.StepUntil([&] { return rig.goblins->maxHasilOlah; }, 1.05f)) << "within a second";
    // The delay is measured from the moment the flag turns true, not from when the twentieth
    // product was laid down.
    const float counted = eng::Time::time;
    ASSERT_TRUE(rig.driver.StepUntil([&] { return rig.Count("Goblin(Clone)") > 0; }, 51));
    EXPECT_NEAR(eng::Time::time - counted, 50, 0.05f);
}

TEST(GoblinSpawner, AWaveComesTwoSecondsApartOnTheRingTwentyToThirtyUnitsOut) {
    GoblinRig rig;
    // A bare goblin stays where it was made: a real one steps onto the nav mesh at once.
    eng::Prefabs::Register("Test Goblin", [](eng::GameObject&) {});
    rig.goblins->goblin = "Test Goblin";
    // Starting the wave directly skips both the product count and the countdown.
    rig.goblins->StartTask(rig.goblins->SpawnMultipleGoblin(3));
    // The first goblin is already there when StartTask returns, so its arrival is entered as 0 and
    // the loop watches for the second.
    std::vector<float> arrivals{0};
    const float start = eng::Time::unscaledTime;
    int seen = 1;
    EXPECT_EQ(rig.goblins->goblinList.size(), 1u) << "the first in the same frame";
    while (eng::Time::unscaledTime - start < 5) {
        // With frames of 0.01 s an arrival is noticed at most about one frame late, which is why
        // the checks allow 0.011.
        rig.driver.Step(1, 0.01f);
        if (const int now = static_cast<int>(rig.goblins->goblinList.size()); now > seen) {
            arrivals.push_back(eng::Time::unscaledTime - start);
            seen = now;
        }
    }
    ASSERT_EQ(arrivals.size(), 3u);
    EXPECT_NEAR(arrivals[1], 2, 0.011f);
    EXPECT_NEAR(arrivals[2], 4, 0.011f);
    for (const auto& goblin : rig.goblins->goblinList) {
        const Vector3 at = goblin->transform().position();
        // Measures the distance from the world's origin along the ground only; height has its own
        // range below.
        const float out = std::hypot(at.x, at.z);
        EXPECT_GE(out, 20);
        EXPECT_LE(out, 30);
        EXPECT_GE(at.y, 0.1f);
        EXPECT_LE(at.y, 0.2f);
    }
}

TEST(Goblin, CarriesAProductHomeAndVanishesWithIt) {
    GoblinRig rig;
    eng::Ref<eng::GameObject> product(rig.Product({18, 0, 0}));
    rig.driver.Step();
    ASSERT_EQ(rig.workers->hasilObj.size(), 1u) << "the product offers itself to the workers";
    Goblin& goblin = rig.GoblinAt({24, 0.15f, 0});
    // The goblin destroys itself at the end of its trip, so from then on only this Ref may be
    // asked about it, not the plain reference above.
    eng::Ref<eng::GameObject> thief(goblin.gameObject());
    ASSERT_TRUE(rig.driver.StepUntil([&] { return goblin.hasPick; }, 10)) << "it walks to the product";
    // The theft leaves the list and the count at the pick itself, while the object gets a further
    // 0.15 s to disappear.
    EXPECT_TRUE(rig.workers->hasilObj.empty());
    EXPECT_EQ(rig.data->playerData.currentHasilOlah, 0);
    EXPECT_FLOAT_EQ(goblin.agent->speed, 1);
    EXPECT_TRUE(goblin.itemMesh->visible);
    EXPECT_TRUE(goblin.hasilOlah->isBuildDifference);
    rig.driver.Advance(0.15f);
    EXPECT_FALSE(product) << "the product is gone from the world";
    ASSERT_TRUE(rig.driver.StepUntil([&] { return !thief; }, 10)) << "home at walking pace, then away";
    EXPECT_EQ(rig.Bricks(), 0) << "the player gets nothing";
    EXPECT_FALSE(RES::EnemyList()->Contains(thief));
    EXPECT_TRUE(rig.goblins->goblinList.empty());
}

TEST(Goblin, WalkingThroughAStandingPlayerItLeavesThePlayerWhereItStands) {
    GoblinRig rig({21, 0, 0});  // on the straight way from the goblin to the product
    // A rigidbody lets physics push the player, which is what the position checks below would
    // reveal. Frozen rotation keeps it from tipping over.
    rig.player->AddComponent<eng::Rigidbody>().constraints = eng::RigidbodyConstraints::FreezeRotation;
    rig.driver.Advance(0.5f);  // the body settles on the ground
    const Vector3 standing = rig.PlayerAt();
    rig.Product({18, 0, 0});
    Goblin& goblin = rig.GoblinAt({24, 0.15f, 0});
    ASSERT_TRUE(rig.driver.StepUntil([&] { return goblin.hasPick; }, 10)) << "it still takes the product";
    EXPECT_NEAR(rig.PlayerAt().x, standing.x, 0.01f);
    EXPECT_NEAR(rig.PlayerAt().z, standing.z, 0.01f);
    EXPECT_EQ(rig.Bricks(), 0) << "the player was not carried onto the product";
}

TEST(Goblin, APlayersHitboxOverItHurtsIt) {
    GoblinRig rig;
    Goblin& goblin = rig.GoblinAt({24, 0.15f, 0});
    rig.driver.Step();
    const int before = goblin.healthSystem->health;
    eng::Instantiate("Hitbox", goblin.transform().position() + Vector3(0, 0.6f, 0))
        ->GetComponent<Hitbox>()
        ->damage = 4;
    rig.driver.Advance(0.5f);
    // Half a second covers many frames, yet one hitbox must deal its 4 points only once.
    EXPECT_EQ(before - goblin.healthSystem->health, 4);
}

TEST(Goblin, KilledWhileCarryingItBurstsTheProductToThePlayerAndPaysSavedCoins) {
    GoblinRig rig;
    rig.Product({18, 0, 0});
    Goblin& goblin = rig.GoblinAt({24, 0.15f, 0});
    ASSERT_TRUE(rig.driver.StepUntil([&] { return goblin.hasPick; }, 10));
    // Read just before the kill, so the difference is what the kill alone paid.
    const int coins = rig.data->playerData.currency.coin;
    goblin.healthSystem->destroyDelay = 5;  // the body stays while the test watches it
    goblin.TakeDamage(100);
    const int paid = rig.data->playerData.currency.coin - coins;
    EXPECT_GE(paid, 1);
    EXPECT_LE(paid, 3);
    EXPECT_EQ(SavedCoins(), rig.data->playerData.currency.coin) << "the coins are saved";
    // No frame has passed since the hit, so the burst has to happen inside TakeDamage.
    EXPECT_EQ(rig.Count("Product Fragment(Clone)"), 3);
    ASSERT_TRUE(rig.driver.StepUntil([&] { return rig.Bricks() == 3; }, 3)) << "three fragments, one each";
    const Vector3 at = goblin.transform().position();
    rig.driver.Advance(0.5f);
    EXPECT_EQ(goblin.transform().position(), at) << "a dead goblin walks no more";
}

// Seeds 0 to 23 make the 24 payouts repeatable. The set keeps the distinct amounts, so comparing
// it with {1, 2, 3} shows both that each amount occurs and that no other does.
TEST(Goblin, KilledBeforeTakingAnythingItPaysCoinsOnlyAndEveryKillPaysOneToThree) {
    std::set<int> pays;
    for (int kill = 0; kill < 24; ++kill) {
        GoblinRig rig;
        eng::Ref<eng::GameObject> product(rig.Product({10, 0, 0}));
        Goblin& goblin = rig.GoblinAt({24, 0.15f, 0});
        // Long enough for the goblin to choose its target, but the product lies 14 units away, so
        // the kill comes before the pick.
        rig.driver.Advance(0.5f);
        ASSERT_EQ(goblin.targetItem.get(), product.get());
        const int coins = rig.data->playerData.currency.coin;
        goblin.healthSystem->destroyDelay = 5;  // the body stays while the test watches it
        // Seeded right before the killing hit, so random draws made while the goblin was walking
        // don't affect the payout.
        eng::Random::InitState(kill);
        goblin.TakeDamage(100);
        pays.insert(rig.data->playerData.currency.coin - coins);
        // Its target gone and another product lying about, a live goblin would look again.
        eng::Object::Destroy(*product);
        eng::Ref<eng::GameObject> another(rig.Product({-10, 0, 0}));
        rig.driver.Advance(3);
        ASSERT_EQ(rig.Count("Product Fragment(Clone)"), 0) << "no burst";
        ASSERT_EQ(rig.Bricks(), 0);
        ASSERT_TRUE(another) << "a dead goblin steals nothing";
        ASSERT_FALSE(goblin.targetItem) << "nor looks for anything";
        ASSERT_FALSE(rig.driver.LogContains("NavMeshAgent")) << "nor tells its agent to walk";
    }
    EXPECT_EQ(pays, (std::set<int>{1, 2, 3}));
}

TEST(Goblin, AFractionalHitTakesItsWholePart) {
    GoblinRig rig;
    Goblin& goblin = rig.GoblinAt({24, 0.15f, 0});
    rig.driver.Step();
    auto* health = goblin.healthSystem.get();
    const int before = health->health;
    // 2.9 must cost 2 health; rounding to the nearest would cost 3.
    goblin.TakeDamage(2.9f);
    EXPECT_EQ(before - health->health, 2);
}

TEST(Goblin, WithNothingToTakeItGoesHomeAndWaits) {
    GoblinRig rig;
    Goblin& goblin = rig.GoblinAt({24, 0.15f, 0});
    eng::Ref<eng::GameObject> product(rig.Product({20, 0, 0}));
    // The product may only be removed once the goblin has chosen it, otherwise the test would not
    // cover losing a target.
    ASSERT_TRUE(rig.driver.StepUntil([&] { return static_cast<bool>(goblin.targetItem); }, 2));
    eng::Object::Destroy(*product);  // taken by someone else
    rig.driver.Advance(4);
    EXPECT_LE(eng::Distance(goblin.transform().position(), goblin.homePosition), 0.5f);
    EXPECT_FALSE(goblin.animator->GetBool("Move"));
    EXPECT_TRUE(goblin.agent->isStopped);
}

TEST(Goblin, AWaveStillToComeEndsWithItsSpawnerAcrossASceneChange) {
    GoblinRig rig;
    // Setting the countdown and the flag by hand starts a wave on the next frame without twenty
    // products.
    rig.goblins->currentReloadSpawn = 0;  // the count has run out
    rig.goblins->maxHasilOlah = true;
    rig.driver.Step();
    ASSERT_EQ(rig.goblins->goblinList.size(), 1u) << "the wave begins";
    // Goblins come two seconds apart, so after one second the scene changes while the wave is
    // still waiting for its second goblin.
    rig.driver.Advance(1);
    eng::SceneManager::LoadSceneNow("LevelScene");
    // Four more seconds would cover the second and third arrivals if the wave had outlived its
    // spawner.
    rig.driver.Advance(4);
    EXPECT_EQ(rig.Count("Goblin(Clone)"), 0);
}
