/*
 * Runs the forge in a small hand-built world and checks its jobs from material stock to collected
 * product. A test fills the record through ForgeWorld, calls Start to spawn the ground disc and
 * the forge, then steps the driver and reads slots, products and stock back. A job takes its
 * material, its wood and one unit of currentHasilOlah when it starts; the finished product keeps
 * that unit until a collector touches it, and the credit follows after a delay. The record has to
 * be filled before Start, because slots take work within the first frames. The last test plays the
 * same chain in the real first world.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "TutorialDone.h"
#include "engine/assets/Prefabs.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/WorldLabel.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Image.h"
#include "game/combat/RES.h"
#include "game/config/MaterialSO.h"
#include "game/core/DATA.h"
#include "game/home/BaseCampManager.h"
#include "game/home/MaterialScript/ForgeMechanic.h"
#include "game/home/MaterialScript/HasilOlah.h"
#include "game/home/MaterialScript/MaterialFactory.h"
#include "game/home/MaterialScript/MoverPickHasilOlah.h"
#include "game/home/MaterialScript/OlahBahanManager.h"

using eng::GameObject;
using eng::Vector3;
using eng::testing::Driver;

namespace {

const Vector3 kForgeAt{3, 0, 0};
constexpr float kDiscScale = 4;  // a ground disc of radius 2 at the origin
constexpr float kFrame = Driver::kFrame;
// The fragment's pop and shrink after its delay, before it credits the product.
constexpr float kCreditAfterDelay = 0.42f;

// Tests write through this pointer, for example to timerOlah or woodNeeded, and expect the forge
// to work by the new numbers, so it has to be the shared asset and not a private copy.
std::shared_ptr<MaterialSO> Definition(const std::string& path) {
    return eng::Resources::Load<MaterialSO>(path);
}

// A mining world's forge with its record: no base camp, the ground disc set by hand.
struct ForgeWorld {
    // The declaration order matters: data is spawned from driver and record refers into data, and
    // members are initialised from top to bottom.
    Driver driver;
    DATA& data = driver.Spawn<DATA>("DATA");
    PlayerData& record = data.playerData;
    OlahBahanManager* forge = nullptr;
    float started = 0;

    // The forge stat sits in RES and not in this record, so it is set back to zero here. A test
    // that wants another forge time has to set it after constructing the world.
    ForgeWorld() {
        record.capacityHasilOlah = 20;
        record.currentHasilOlah = 0;
        RES::PlayerData()->forgeTime = 0;
    }

    // Appends a separate request with a single item on each call. The true marks a product; Stock
    // passes false because it adds raw material.
    void Ask(const std::string& product, int amount) {
        record.requestData.push_back({"Test Request", false, {{product, amount, true}}});
    }
    void Stock(const std::string& material, int amount) {
        record.storagesBaseCamp.push_back({material, amount, false});
    }
    void Own(const std::string& product, int amount) { record.hasilOlah.push_back({product, amount, true}); }

    // The slot count goes into the record before the forge exists, and the disc is assigned in the
    // same Build call that instantiates the forge. The clock is read before the first step, so
    // Elapsed includes the frame in which the first jobs can start.
    void Start(int slots) {
        record.forgeMultiplier = slots;
        driver.Build([&] {
            GameObject& disc = driver.Spawn("Ground Disc");
            disc.transform().SetLocalScale({kDiscScale, 1, kDiscScale});
            forge = eng::Instantiate("Forge", kForgeAt)->GetComponent<OlahBahanManager>();
            forge->cylinderGround = disc;
        });
        started = eng::Time::unscaledTime;
        driver.Step();
    }

    float Elapsed() const { return eng::Time::unscaledTime - started; }

    // Keeps the child order under content and skips children without a ForgeMechanic. The tests
    // rely on that order: index 0 is the slot without extra time, index 1 the one with a second
    // more.
    std::vector<ForgeMechanic*> Slots() const {
        std::vector<ForgeMechanic*> slots;
        for (eng::Transform* child : forge->content->transform().children())
            if (auto* slot = child->gameObject().GetComponent<ForgeMechanic>()) slots.push_back(slot);
        return slots;
    }
    // Static because the test in the real world calls it without building a ForgeWorld. It counts
    // products still lying in the scene, so a collected one drops out once it is destroyed.
    static std::vector<HasilOlah*> Products() { return eng::FindObjectsOfType<HasilOlah>(); }

    // Tells a removed entry (-1) from one that is still there with nothing in it (0). The forge
    // treats stone and wood differently here, so the two results must not be merged.
    int StockOf(const std::string& material) {
        const Storage* entry = data.FindStorageOnBaseCamp(material);
        return entry ? entry->amount : -1;
    }
    int Owned(const std::string& product) {
        const Storage* entry = data.FindHasilOlah(product);
        return entry ? entry->amount : 0;
    }

    // Steps frame by frame until the n-th product lies in the world; the elapsed time, or -1.
    float TimeOfProduct(size_t n, float maxSeconds) {
        // The time returned runs from Start and not from this call, so asking for products 1, 2
        // and 3 in turn gives their absolute finish times.
        return driver.StepUntil([&] { return Products().size() >= n; }, maxSeconds) ? Elapsed() : -1;
    }

    // The tag decides how long the credit takes, see the delay cases below. Tests put the toucher
    // right on the product's position so the contact needs no movement.
    GameObject& Toucher(const std::string& name, const std::string& tag, Vector3 at) {
        GameObject* toucher = nullptr;
        driver.Build([&] {
            toucher = &driver.Spawn(name, at);
            toucher->SetTag(tag);
            toucher->AddComponent<eng::SphereCollider>().radius = 0.4f;
        });
        return *toucher;
    }
};

// Besides answering, this checks that the slot's display agrees with itself, so a mismatch fails
// the calling test whatever the return value is.
bool ShowsFull(const ForgeMechanic& slot) {
    const eng::Transform* fill = slot.slider->transform().Find("Fill Area/Fill");
    const eng::Color color = fill->gameObject().GetComponent<eng::Image>()->color;
    const bool red = color == eng::Color{1, 0, 0, 1};
    const bool green = color == eng::Color{0, 1, 0, 1};
    const bool maxShown = slot.transform().Find("txtMax")->gameObject().activeSelf();
    // The colour cannot equal both constants, so this fails exactly when the bar is neither pure
    // red nor pure green.
    EXPECT_NE(red, green);
    EXPECT_EQ(red, maxShown) << "the MAX sign goes with the red bar";
    if (red) {
        EXPECT_EQ(slot.slider->maxValue(), 1);
        EXPECT_EQ(slot.slider->value(), 1);
    }
    return red && maxShown;
}

}  // namespace

// Three slots start together and finish one second apart, since each slot adds its index to the
// job time.
TEST(Forge, JobTimeIsTheProductTimeLessTheForgeStatPlusTheSlotPosition) {
    for (const float forgeTime : {0.0f, 2.0f, 2.5f}) {
        ForgeWorld world;
        Definition("HasilOlah/Brick")->timerOlah = 10;
        RES::PlayerData()->forgeTime = forgeTime;
        world.Ask("Brick", 10);
        world.Stock("Stone", 9);  // three jobs of three
        world.Stock("Wood", 6);
        world.Start(3);
        ASSERT_EQ(world.Slots().size(), 3u);

        for (size_t slot = 0; slot < 3; ++slot) {
            // With a forge time of 2.5 the slots finish at 7.5, 8.5 and 9.5 seconds. The tolerance
            // of two frames covers the stepping.
            const float expected = 10 - forgeTime + static_cast<float>(slot);
            const float finished = world.TimeOfProduct(slot + 1, 20);
            EXPECT_NEAR(finished, expected, 2 * kFrame) << "slot " << slot << ", forge time " << forgeTime;
            EXPECT_EQ(world.Slots()[slot]->additionalTimer, static_cast<float>(slot));
        }
        // Nine stones at three a job leave none and the entry is erased, while six wood at two a
        // job leave an entry of zero.
        EXPECT_EQ(world.StockOf("Stone"), -1) << "the last job took the last stone";
        EXPECT_EQ(world.StockOf("Wood"), 0);
        // Finished products that nobody has picked up still occupy capacity.
        EXPECT_EQ(world.record.currentHasilOlah, 3);
    }
}

TEST(Forge, AtCapacityEverySlotShowsFullTheSmokeStopsAndNothingStarts) {
    ForgeWorld world;
    world.Ask("Brick", 20);
    world.Stock("Stone", 30);
    world.Stock("Wood", 30);
    world.Start(2);
    world.driver.Advance(0.6f);
    ASSERT_TRUE(world.forge->asapParticle->isPlaying()) << "two jobs running";
    // The units are taken at the start of a job: nothing has been finished yet and the count is
    // already 2.
    EXPECT_EQ(world.record.currentHasilOlah, 2);
    const auto* capacity = world.forge->groupCapacityHasilOlah->transform().Find("txtName");
    EXPECT_EQ(capacity->gameObject().GetComponent<eng::WorldLabel>()->text, "2/20");

    // Written straight into the record while both jobs run. They took their units earlier, so they
    // may still finish; the limit only stops new starts.
    world.record.currentHasilOlah = 20;  // as if eighteen more lay around
    world.driver.Advance(5);             // both jobs end; no slot may start another
    EXPECT_EQ(world.Products().size(), 2u);
    // Two jobs at three stone and two wood each: 30 - 6 = 24 and 30 - 4 = 26. A lower number would
    // mean a third job slipped in at full capacity.
    EXPECT_EQ(world.StockOf("Stone"), 24);
    EXPECT_EQ(world.StockOf("Wood"), 26);
    for (const ForgeMechanic* slot : world.Slots()) {
        EXPECT_TRUE(ShowsFull(*slot));
        EXPECT_FALSE(slot->onOlah);
        EXPECT_EQ(slot->statusText->text, "Idle");
    }
    EXPECT_FALSE(world.forge->asapParticle->isPlaying());
    EXPECT_EQ(capacity->gameObject().GetComponent<eng::WorldLabel>()->text, "20/20");

    // One free unit and two idle slots compete for it. The first to start brings the count back to
    // 20, which has to be visible to the other slot before it decides.
    world.record.currentHasilOlah = 19;  // one product picked up
    world.driver.Advance(0.3f);
    EXPECT_EQ(world.record.currentHasilOlah, 20) << "exactly one more job";
    EXPECT_EQ(world.StockOf("Stone"), 21);
    const auto slots = world.Slots();
    // An assertion and not an expectation, because the loop below says something useful only when
    // a single slot is working.
    ASSERT_EQ(std::ranges::count_if(slots, &ForgeMechanic::onOlah), 1);
    for (const ForgeMechanic* slot : slots)
        EXPECT_EQ(ShowsFull(*slot), !slot->onOlah) << "the slot that took the last unit turned green";
}

// The wood price is twice woodNeeded, here 2 * 2 = 4. With 3 in stock the job must not start, and
// no stone may be taken in advance.
TEST(Forge, AJobNeedsTwiceItsWoodAndLeavesAnEmptyWoodEntry) {
    ForgeWorld world;
    const auto stone = Definition("Material/Stone");
    stone->requiredmentOlah = 5;
    stone->woodNeeded = 2;
    world.Ask("Brick", 5);
    world.Stock("Stone", 10);
    world.Stock("Wood", 3);
    world.Start(1);
    world.driver.Advance(0.5f);
    EXPECT_TRUE(world.forge->groupNeedWood->activeSelf());
    EXPECT_FALSE(world.forge->groupCapacityHasilOlah->activeSelf());
    EXPECT_FALSE(world.Slots()[0]->onOlah);
    EXPECT_EQ(world.StockOf("Stone"), 10);
    EXPECT_EQ(world.record.currentHasilOlah, 0);

    // Raises the wood to exactly the price, which shows that the comparison includes equality. The
    // waiting slot has to notice the change by itself, as nothing calls the forge here.
    world.data.FindStorageOnBaseCamp("Wood")->amount = 4;
    world.driver.Advance(0.3f);
    EXPECT_TRUE(world.Slots()[0]->onOlah);
    EXPECT_EQ(world.StockOf("Stone"), 5);
    EXPECT_EQ(world.StockOf("Wood"), 0) << "the wood entry stays, empty";
    EXPECT_FALSE(world.forge->groupNeedWood->activeSelf());
    EXPECT_TRUE(world.forge->groupCapacityHasilOlah->activeSelf());
    EXPECT_EQ(world.Slots()[0]->icon->sprite, "forge_brick");
}

// Compares the amount asked with the amount owned: 3 against 3 or 4 lacks nothing, 3 against 2
// lacks one and starts a full job.
TEST(Forge, ForgesOnlyWhatAnOpenRequestStillLacks) {
    struct Case {
        int asked;
        int owned;
        bool forges;
    } cases[] = {{3, 3, false}, {3, 4, false}, {3, 2, true}, {3, 0, true}};
    for (const auto [asked, owned, forges] : cases) {
        ForgeWorld world;
        world.Ask("Brick", asked);
        // With zero owned no entry is added at all, so the last case also covers a product missing
        // from the record.
        if (owned > 0) world.Own("Brick", owned);
        world.Stock("Stone", 6);
        world.Stock("Wood", 6);
        world.Start(1);
        world.driver.Advance(0.5f);
        EXPECT_EQ(world.Slots()[0]->onOlah, forges) << "asked " << asked << ", owned " << owned;
        // One slot can start just one job within half a second, so the stone drops from 6 to 3 and
        // no further.
        EXPECT_EQ(world.StockOf("Stone"), forges ? 3 : 6);
    }
}

// Follows one job to its end and checks the object left in the world: its record, tag, name,
// height and place.
TEST(Forge, AFinishedJobDropsTheProductAroundTheForge) {
    ForgeWorld world;
    world.Ask("Iron Ingot", 1);
    world.Stock("Iron", 3);
    world.Stock("Wood", 4);
    world.Start(1);
    const float finished = world.TimeOfProduct(1, 10);
    EXPECT_NEAR(finished, Definition("HasilOlah/Iron Ingot")->timerOlah, 2 * kFrame);

    HasilOlah* product = world.Products().front();
    EXPECT_EQ(product->hasilOlah, (Storage{"Iron Ingot", 1, true}));
    EXPECT_TRUE(product->gameObject().CompareTag("HasilOlah"));
    EXPECT_EQ(product->gameObject().name(), "Product Iron Ingot(Clone)");
    const Vector3 at = product->transform().position();
    EXPECT_FLOAT_EQ(at.y, kForgeAt.y + 0.2f);
    // The disc is centred on the origin and not on the forge, so the plain length of x and z is
    // the distance to compare with its radius of 2.
    EXPECT_GT(std::hypot(at.x, at.z), kDiscScale * 0.5f) << "outside the camp's disc";
    EXPECT_EQ(world.StockOf("Iron"), -1);
    // Nobody touches the ingot, so the request for one is still unmet. The slot goes idle because
    // the iron has run out.
    world.driver.Advance(1);
    EXPECT_FALSE(world.Slots()[0]->onWorking) << "nothing left to forge";
    EXPECT_EQ(world.Slots()[0]->statusText->text, "Idle");
}

// Capacity is released at the touch, the credit comes later and the object goes last. The test
// checks the three moments in that order for both kinds of toucher.
TEST(Forge, TouchingAProductCreditsThreeAfterTheToucherDelay) {
    struct Case {
        std::string name;
        std::string tag;
        float delay;
    } cases[] = {{"Player", "Player", 1.5f}, {"Worker A", "Worker", 1.1f}};
    for (const auto& [name, tag, delay] : cases) {
        ForgeWorld world;
        world.Ask("Brick", 10);
        world.Stock("Stone", 3);
        world.Stock("Wood", 2);
        world.Start(1);
        ASSERT_GT(world.TimeOfProduct(1, 10), 0);
        ASSERT_EQ(world.record.currentHasilOlah, 1);
        // A Ref turns false when its object is destroyed, which the check near the end needs; a
        // raw pointer would dangle there.
        const eng::Ref<GameObject> product = world.Products().front()->gameObject();

        world.Toucher(name, tag, product->transform().position());
        world.driver.Step(2);
        EXPECT_EQ(world.record.currentHasilOlah, 0) << name << ": one unit of capacity freed at once";
        EXPECT_EQ(eng::FindObjectsOfType<MoverPickHasilOlah>().size(), 3u) << name;

        const float touched = world.Elapsed();
        ASSERT_TRUE(world.driver.StepUntil([&] { return world.Owned("Brick") > 0; }, 5)) << name;
        // The player is expected at 1.5 + 0.42 = 1.92 seconds and the worker at 1.1 + 0.42 = 1.52.
        // One frame more is allowed than elsewhere because the clock is read two steps after the
        // toucher appears.
        EXPECT_NEAR(world.Elapsed() - touched, delay + kCreditAfterDelay, 3 * kFrame) << name;
        EXPECT_EQ(world.Owned("Brick"), 3) << name << ": the three fragments credit together";
        EXPECT_EQ(world.record.lifetimeStats.produceStoneCount, 3) << name;

        // Takes both cases past the removal at 2.5 seconds: 1.92 + 1.2 = 3.12 for the player and
        // 1.52 + 1.2 = 2.72 for the worker. The amount is read again afterwards to catch a late
        // second credit.
        world.driver.Advance(1.2f);
        EXPECT_FALSE(product) << name << ": removed 2.5 s after the touch";
        EXPECT_TRUE(eng::FindObjectsOfType<MoverPickHasilOlah>().empty()) << name;
        EXPECT_EQ(world.Owned("Brick"), 3) << name;
    }
}

// The second contact must find the product already taken. Otherwise there would be six fragments,
// a count of -1 and a credit of six.
TEST(Forge, TwoCollectorsTouchingInTheSameFrameCollectOnce) {
    ForgeWorld world;
    world.Ask("Brick", 10);
    world.Stock("Stone", 3);
    world.Stock("Wood", 2);
    world.Start(1);
    ASSERT_GT(world.TimeOfProduct(1, 10), 0);
    const Vector3 at = world.Products().front()->transform().position();

    world.Toucher("Player", "Player", at);
    world.Toucher("Worker A", "Worker", at);
    world.driver.Step(2);
    EXPECT_EQ(eng::FindObjectsOfType<MoverPickHasilOlah>().size(), 3u);
    EXPECT_EQ(world.record.currentHasilOlah, 0);
    // Longer than either toucher's delay plus the pop, so a second credit would have arrived by
    // now.
    world.driver.Advance(3);
    EXPECT_EQ(world.Owned("Brick"), 3);
    EXPECT_EQ(world.record.lifetimeStats.produceStoneCount, 3);
}

// Calling Init again while a job runs must add the missing slot and leave the working one alone,
// with its timer.
TEST(Forge, AddingASlotKeepsTheRunningJob) {
    ForgeWorld world;
    world.Ask("Brick", 10);
    world.Stock("Stone", 6);
    world.Stock("Wood", 4);
    world.Start(1);
    world.driver.Advance(1.5f);
    ForgeMechanic* first = world.Slots().front();
    ASSERT_TRUE(first->onOlah);

    world.record.forgeMultiplier = 2;
    world.forge->Init();
    world.driver.Step();
    ASSERT_EQ(world.Slots().size(), 2u);
    // Comparing the pointers shows that the slot was kept and not rebuilt with the same values.
    EXPECT_EQ(world.Slots().front(), first);
    EXPECT_TRUE(first->onOlah);
    EXPECT_EQ(world.Slots().back()->additionalTimer, 1);
    EXPECT_TRUE(world.Slots().back()->onOlah) << "the new slot takes the second job";
    EXPECT_EQ(world.StockOf("Stone"), -1);
    EXPECT_EQ(world.StockOf("Wood"), 0);
    EXPECT_EQ(world.record.currentHasilOlah, 2);

    const float brick = Definition("HasilOlah/Brick")->timerOlah;
    EXPECT_NEAR(world.TimeOfProduct(1, 10), brick, 2 * kFrame) << "the first job ends on time";
    // The second job starts about 1.5 seconds in and carries the extra second of slot 1, so it
    // ends near brick + 2.5. The bound rules out a job that was given the first one's start time.
    EXPECT_GT(world.TimeOfProduct(2, 10), brick + 1.5f);
    EXPECT_EQ(world.record.currentHasilOlah, 2);
}

// Init with fewer slots has to undo the start of the dropped job: one unit of capacity, three
// stone and two wood return. The two jobs had used up the stone, so its entry must be created
// again for the amount to read 3.
TEST(Forge, RemovingASlotHandsItsJobBack) {
    ForgeWorld world;
    world.Ask("Brick", 10);
    world.Stock("Stone", 6);
    world.Stock("Wood", 4);
    world.Start(2);
    world.driver.Step();
    ASSERT_EQ(world.record.currentHasilOlah, 2);

    world.record.forgeMultiplier = 1;
    world.forge->Init();
    world.driver.Step();
    EXPECT_EQ(world.Slots().size(), 1u);
    EXPECT_EQ(world.record.currentHasilOlah, 1);
    EXPECT_EQ(world.StockOf("Stone"), 3);
    EXPECT_EQ(world.StockOf("Wood"), 2);
}

// The spots are random, so the limits are checked on 200 draws. The inner limit is
// minCylinderRadius in world units, while cylinderRadius is a multiple of the disc's radius.
TEST(Forge, DropSpotsLieAroundTheForgeOutsideTheGroundDisc) {
    ForgeWorld world;
    world.Start(1);
    const float discRadius = kDiscScale * 0.5f;
    for (int i = 0; i < 200; ++i) {
        const Vector3 spot = world.forge->GetRandomPositionInCylinder();
        const float fromForge = std::hypot(spot.x - kForgeAt.x, spot.z - kForgeAt.z);
        EXPECT_GT(std::hypot(spot.x, spot.z), discRadius);
        EXPECT_GE(fromForge, world.forge->minCylinderRadius - 1e-4f);
        EXPECT_LE(fromForge, world.forge->cylinderRadius * discRadius + 1e-4f);
        EXPECT_FLOAT_EQ(spot.y, 0.2f);
    }

    // The candidates now lie between 0.5 and 0.5 * 2 = 1 from the origin, all within the disc's
    // radius of 2. The search must give up after its 100 attempts and not loop forever.
    world.forge->transform().SetPosition(Vector3(0));
    world.forge->minCylinderRadius = 0.5f;
    world.forge->cylinderRadius = 0.5f;  // every candidate inside the disc
    EXPECT_EQ(world.forge->GetRandomPositionInCylinder(), Vector3(0));
    EXPECT_TRUE(world.driver.LogContains("Failed to find valid position after 100 attempts"));

    // Without a disc there is nothing to keep clear of or to scale by, so the call logs and
    // returns zero.
    world.forge->cylinderGround = nullptr;
    EXPECT_EQ(world.forge->GetRandomPositionInCylinder(), Vector3(0));
    EXPECT_TRUE(world.driver.LogContains("Exclusion Cylinder is not assigned!"));
}

// The other half of the ring stays free of these rocks, so a valid spot can still be found while
// many candidates are turned down.
TEST(Forge, NoDropSpotLiesInsideAMaterialNode) {
    ForgeWorld world;
    world.Start(1);
    // Rocks 1.5 apart fill the half of the drop ring beyond the forge.
    std::vector<Vector3> rocks;
    world.driver.Build([&] {
        // Gives columns from x = 3.5 to 15.5 and rows from z = -14 to 13, that is 9 * 19 = 171
        // rocks.
        for (float x = kForgeAt.x + 0.5f; x <= 16; x += 1.5f)
            for (float z = -14; z <= 14; z += 1.5f) {
                eng::Transform* node = MaterialFactory::SummonMaterial(Definition("Material/Stone"));
                node->SetPosition({x, 0, z});
                rocks.push_back({x, 0, z});
            }
    });
    world.driver.Step();
    for (int i = 0; i < 200; ++i) {
        const Vector3 spot = world.forge->GetRandomPositionInCylinder();
        // The projection makes min compare distances and return the rock itself, so one check
        // against the nearest rock covers the whole field.
        const auto nearest = std::ranges::min(
            rocks, {}, [&](Vector3 rock) { return std::hypot(rock.x - spot.x, rock.z - spot.z); });
        EXPECT_GE(std::hypot(nearest.x - spot.x, nearest.z - spot.z), OlahBahanManager::kNodeClearance)
            << "spot (" << spot.x << ", " << spot.z << ")";
    }
}

// Nothing is set by hand on the forge here: the scene supplies the disc, the board and the player.
TEST(ForgeInWorld, ForgesForTheBoardBesideTheCampAndThePlayerCollects) {
    Driver driver;
    driver.LoadScene("_First");
    ASSERT_TRUE(
        driver.StepUntil([] { return eng::SceneManager::GetActiveScene().name() == "Gameplay 1"; }, 10));
    FinishTutorial(DATA::d->playerData);  // a new game, before its welcome comes up
    driver.Advance(0.5f);
    ASSERT_TRUE(OlahBahanManager::Instance);
    ASSERT_TRUE(BaseCampManager::Instance);
    DATA& data = *DATA::d;
    ASSERT_FALSE(data.playerData.requestData.empty());
    // Every one of these gets plenty of stock, because the test does not know in advance which
    // product the board will ask for.
    for (const char* material : {"Stone", "Copper", "Iron", "Gold"})
        data.playerData.storagesBaseCamp.push_back({material, 30, false});
    data.playerData.storagesBaseCamp.push_back({"Wood", 100, false});

    ASSERT_TRUE(driver.StepUntil([] { return !ForgeWorld::Products().empty(); }, 15));
    HasilOlah& product = *ForgeWorld::Products().front();
    // Copied, because the product goes away after it is collected and the name is still needed in
    // the last wait.
    const std::string name = product.hasilOlah.materialSO;
    const bool asked = std::ranges::any_of(data.playerData.requestData, [&](const RequestData& request) {
        return std::ranges::find(request.modifiedRequestItems, name, &Storage::materialSO) !=
               request.modifiedRequestItems.end();
    });
    EXPECT_TRUE(asked) << name << " is on the board";
    const eng::Transform& disc = BaseCampManager::Instance->cylinderGround->transform();
    // The same rule as kDiscScale * 0.5, with the larger of the two horizontal scales in case they
    // differ.
    const float discRadius = std::max(disc.lossyScale().x, disc.lossyScale().z) * 0.5f;
    const Vector3 at = product.transform().position();
    EXPECT_GT(std::hypot(at.x, at.z), discRadius) << "lands outside the camp's ground";

    // The record may already hold some of this product, so the wait below looks for three more
    // than before. It looks the entry up again each time, as there may be none until the credit.
    const int owned = data.FindHasilOlah(name) ? data.FindHasilOlah(name)->amount : 0;
    GameObject* player = GameObject::FindWithTag("Player");
    ASSERT_NE(player, nullptr);
    player->transform().SetPosition({at.x, 0, at.z});
    ASSERT_TRUE(driver.StepUntil(
        [&] { return data.FindHasilOlah(name) && data.FindHasilOlah(name)->amount >= owned + 3; }, 5));
}
