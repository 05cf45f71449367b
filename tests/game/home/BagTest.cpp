/*
 * Tests the player's bag: what it accepts, what its label shows, which lifetime counters it
 * raises, and how its content falls to the ground on death and is picked up again. The fixture
 * builds a started player with a bag, a label anchor and a sound player, and the tests then add
 * materials by name and compare entries, label and log. Adding directly takes an amount whole or
 * not at all, while picking up a dropped bag takes as much as fits.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "SoundPlayer.h"
#include "engine/assets/Prefabs.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioLog.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/FloatingText.h"
#include "engine/testing/Driver.h"
#include "game/combat/HealthSystem.h"
#include "game/combat/RES.h"
#include "game/core/DATA.h"
#include "game/core/SFXManager.h"
#include "game/core/SoundEffect.h"
#include "game/home/BagSystem.h"
#include "game/home/DroppedBag.h"

using eng::GameObject;
using eng::Vector3;
using eng::testing::Driver;

namespace {

const Vector3 kPlayerStart{10, 0, 10};
const Vector3 kAnchorOffset{0, 2.5f, 0};

std::string Red(const std::string& text) {
    return "<color=red>" + text + "</color>";
}

// A started player with a bag (capacity 20, from the stat sheet), the record and a sound player.
struct Bag : ::testing::Test {
    // The order matters: the record is spawned through the driver and the stats are part of the
    // record, so each member needs the ones before it.
    Driver driver;
    DATA& data = driver.Spawn<DATA>("DATA");
    LifetimeStats& stats = data.playerData.lifetimeStats;
    GameObject* player = nullptr;
    BagSystem* bag = nullptr;

    Bag() {
        driver.Build([&] {
            SpawnSoundPlayer(driver);

            player = &driver.Spawn("Player", kPlayerStart);
            player->SetTag("Player");
            player->AddComponent<eng::SphereCollider>().radius = 0.4f;
            bag = &player->AddComponent<BagSystem>();
            GameObject& anchor = GameObject::Create("PointNumber", &player->transform());
            anchor.transform().SetLocalPosition(kAnchorOffset);
            bag->pointPositionNumber = anchor;
        });
        // One step lets the components start, which is when the label and the bag's shared
        // instance can be relied on.
        driver.Step();
    }

    static std::shared_ptr<MaterialSO> Material(const std::string& name) {
        return eng::Resources::Load<MaterialSO>("Material/" + name);
    }
    void Add(int amount, const std::string& material) { bag->AddBag(amount, *Material(material)); }
    // Gives a readable text when there is no label, so a failed comparison says so instead of
    // crashing.
    std::string Label() const { return bag->numberStorage ? bag->numberStorage->text : "(no label)"; }

    // A sound effect can hold several clips, so a play of any one of them counts as a play of the
    // effect.
    static long PlaysOf(const std::string& soundPath) {
        const auto& clips = eng::Resources::Load<SoundEffect>(soundPath)->clips;
        return std::ranges::count_if(eng::AudioLog::plays(), [&](const eng::AudioLog::Play& play) {
            return std::ranges::find(clips, play.clip) != clips.end();
        });
    }

    // A dropped bag lying at `position` with the given content.
    DroppedBag& Drop(Vector3 position, std::vector<Storage> content) {
        // The content is set within the same build as the component, before the first step. The
        // returned reference ends with the bag, so it must not be used after a pickup that empties
        // it.
        DroppedBag* dropped = nullptr;
        driver.Build([&] {
            GameObject* copy = eng::Instantiate("DroppedBag", position);
            dropped = &copy->AddComponent<DroppedBag>();
            dropped->storages = std::move(content);
        });
        driver.Step();
        return *dropped;
    }
    // Puts the player right on the bag; two steps give the contact time to be noticed and handled.
    void WalkInto(const DroppedBag& dropped) {
        player->transform().SetPosition(dropped.transform().position());
        driver.Step(2);
    }
};

std::vector<DroppedBag*> DroppedBags() {
    return eng::FindObjectsOfType<DroppedBag>();
}

}  // namespace

TEST_F(Bag, StartsEmptyWithItsCountFollowingTheAnchor) {
    EXPECT_EQ(BagSystem::Instance.get(), bag);
    EXPECT_EQ(Label(), "0/20");
    // The label must move with the player by the anchor's offset: from (-4, 0, 3) it goes to (-4,
    // 2.5, 3).
    player->transform().SetPosition({-4, 0, 3});
    driver.Step();
    ASSERT_TRUE(bag->numberStorage);
    EXPECT_EQ(bag->numberStorage->WorldPosition(), Vector3(-4, 0, 3) + kAnchorOffset);
    driver.Advance(5);
    EXPECT_TRUE(bag->numberStorage) << "the count stays for as long as the bag";
}

// The red label reports a refused amount and not a full bag. Carrying 18 and adding 3 would make
// 21, so nothing is taken and the total stays 18, yet the label shows a red 20/20 while there is
// still room for one more. Filling the bag exactly, 18 and 2, keeps the plain colour.
TEST_F(Bag, TakesWhatFitsAndReportsFullAtCapacity) {
    struct Case {
        int carried;
        int added;
        int total;
        std::string label;
        bool fullAfter;   // no room for one more unit
        bool roomForOne;  // before adding
    } cases[] = {
        {0, 5, 5, "5/20", false, true},         {18, 2, 20, "20/20", true, true},
        {18, 3, 18, Red("20/20"), false, true}, {19, 1, 20, "20/20", true, true},
        {20, 1, 20, Red("20/20"), true, false}, {20, 0, 20, "20/20", true, false},
    };
    for (const Case& c : cases) {
        // Every case starts from an empty bag, which also clears the red label left by the case
        // before.
        bag->ClearBag();
        if (c.carried > 0) Add(c.carried, "Stone");
        EXPECT_EQ(!bag->CheckBagFull(1), c.roomForOne) << "carrying " << c.carried;
        Add(c.added, "Stone");
        EXPECT_EQ(bag->GetAmountAllItem(), c.total) << "carrying " << c.carried << ", adding " << c.added;
        EXPECT_EQ(Label(), c.label) << "carrying " << c.carried << ", adding " << c.added;
        // Without an argument the check asks about one more unit, so it must agree with the
        // table's column for that.
        EXPECT_EQ(bag->CheckBagFull(), c.fullAfter) << "carrying " << c.carried << ", adding " << c.added;
        EXPECT_EQ(bag->CheckBag(), c.fullAfter)
            << "the attack loop's property, carrying " << c.carried << ", adding " << c.added;
    }
    EXPECT_EQ(bag->storages.size(), 1u) << "adding nothing leaves no empty entry";
}

TEST_F(Bag, CapacityIsTheStatSheetsAndTheCountFollowsIt) {
    EXPECT_EQ(bag->GetMaxBag(), RES::PlayerData()->capacityBag);
    Add(20, "Wood");
    ASSERT_TRUE(bag->CheckBagFull());
    // The limit is read from the sheet whenever it is needed, so the checks follow at once, while
    // the label changes only when it is updated.
    RES::PlayerData()->capacityBag = 25;
    bag->UpdateText();
    EXPECT_EQ(Label(), "20/25");
    EXPECT_FALSE(bag->CheckBagFull());
    // 20 and 5 reach the limit of 25 exactly and fit; 6 would make 26.
    EXPECT_FALSE(bag->CheckBagFull(5));
    EXPECT_TRUE(bag->CheckBagFull(6));
    Add(6, "Wood");
    // The refused label shows the capacity on both sides, although the bag still holds 20.
    EXPECT_EQ(Label(), Red("25/25"));
}

TEST_F(Bag, KeepsOneEntryPerMaterialInOrderOfArrival) {
    Add(3, "Stone");
    Add(2, "Wood");
    Add(4, "Stone");
    // The second load of stone joins the first entry, 3 + 4 = 7, and keeps its place ahead of the
    // wood.
    const std::vector<Storage> expected = {{"Stone", 7, false}, {"Wood", 2, false}};
    EXPECT_EQ(bag->storages, expected);
    // The record hands out a pointer to the bag's own entry and not to a copy, so it holds only
    // until the list changes.
    EXPECT_EQ(data.FindStorage(*Material("Wood")), &bag->storages[1]);
    EXPECT_EQ(data.FindStorage(*Material("Iron")), nullptr);
    EXPECT_EQ(Label(), "9/20");

    bag->RemoveBag(bag->storages[0]);
    EXPECT_EQ(bag->storages, (std::vector<Storage>{{"Wood", 2, false}}));
    EXPECT_EQ(Label(), "9/20") << "removing an entry leaves the count to its caller";
    bag->ClearBag();
    EXPECT_TRUE(bag->storages.empty());
    EXPECT_EQ(Label(), "0/20");
}

TEST_F(Bag, RaisesTheLifetimeCounterOfEachMaterialItTakes) {
    struct Case {
        const char* material;
        int LifetimeStats::*counter;  // null: no counter
    } cases[] = {
        {"Wood", &LifetimeStats::gatherWoodCount},         {"Stone", &LifetimeStats::gatherStoneCount},
        {"Copper", &LifetimeStats::gatherCopperCount},     {"Iron", &LifetimeStats::gatherIronCount},
        {"Gold", &LifetimeStats::gatherGoldCount},         {"Titanium", &LifetimeStats::gatherTitaniumCount},
        {"Diamond", &LifetimeStats::gatherDiamondCount},   {"Coral", &LifetimeStats::gatherCoralCount},
        {"Obsidian", &LifetimeStats::gatherObsidianCount}, {"Meteorite", nullptr},
    };
    for (const Case& c : cases) {
        bag->ClearBag();
        const LifetimeStats before = stats;
        Add(3, c.material);
        Add(1, c.material);
        // 4 units are in the bag, and 17 more would make 21.
        Add(17, c.material);  // does not fit: counts nothing
        LifetimeStats expected = before;
        // 3 + 1 = 4 units were taken. Comparing the whole record also catches a raise of the wrong
        // counter, and a material without a counter must leave all of them as they were.
        if (c.counter) expected.*(c.counter) += 4;
        EXPECT_EQ(stats, expected) << c.material;
    }
}

TEST_F(Bag, DeathThrowsTheBagAndTouchingItGivesEverythingBack) {
    auto& health = player->AddComponent<HealthSystem>();
    // The player object has to outlive its death, since the same one respawns and collects the
    // bag.
    health.destroyOnDeath = false;
    driver.Step();
    Add(5, "Wood");
    Add(3, "Stone");
    // A copy, because the bag's own list is emptied when it is thrown.
    const std::vector<Storage> carried = bag->storages;

    EXPECT_TRUE(health.TakeDamage(1000));
    driver.Step();
    auto dropped = DroppedBags();
    ASSERT_EQ(dropped.size(), 1u);
    EXPECT_EQ(dropped[0]->gameObject().name(), "DroppedBag(Clone)");
    EXPECT_EQ(dropped[0]->storages, carried);
    const Vector3 offset = dropped[0]->transform().position() - kPlayerStart;
    EXPECT_FLOAT_EQ(offset.y, 0.5f);
    // The bag lands 2 to 3 units away on both axes, half a unit above the player's height.
    for (float horizontal : {offset.x, offset.z}) {
        EXPECT_GE(horizontal, 2.0f);
        EXPECT_LE(horizontal, 3.0f);
    }
    EXPECT_TRUE(bag->storages.empty());
    EXPECT_EQ(Label(), "0/20");
    EXPECT_TRUE(driver.LogContains("Bag Telah Di Summon!"));

    health.Respawn();
    // The player is checked to be alive only after this time, and then walks to the bag.
    driver.Advance(1.1f);
    ASSERT_TRUE(health.IsAlive());
    WalkInto(*dropped[0]);
    EXPECT_EQ(bag->storages, carried);
    EXPECT_EQ(Label(), "8/20");
    // The list is fetched anew, as the pointer from before belongs to a bag that is gone.
    EXPECT_TRUE(DroppedBags().empty());
    EXPECT_TRUE(driver.LogContains("Get Bag!"));
    EXPECT_EQ(PlaysOf("SFX/EquipRelic"), 1);
    EXPECT_EQ(stats.gatherWoodCount, 10) << "units picked up again count again";
    EXPECT_EQ(stats.gatherStoneCount, 6);
}

TEST_F(Bag, ADroppedBagKeepsWhatDoesNotFit) {
    Add(15, "Iron");
    // 15 iron and 3 wood make 18, so only 2 of the 4 stone fit. Entries are taken in order and the
    // last one is split, which leaves 2 stone on the ground and a red label for the rest.
    DroppedBag& dropped = Drop({-5, 0.5f, 0}, {{"Wood", 3, false}, {"Stone", 4, false}});
    WalkInto(dropped);
    EXPECT_EQ(bag->storages,
              (std::vector<Storage>{{"Iron", 15, false}, {"Wood", 3, false}, {"Stone", 2, false}}));
    EXPECT_EQ(Label(), Red("20/20"));
    ASSERT_EQ(DroppedBags().size(), 1u) << "the bag stays on the ground with the rest";
    EXPECT_EQ(dropped.storages, (std::vector<Storage>{{"Stone", 2, false}}));
    EXPECT_EQ(PlaysOf("SFX/EquipRelic"), 1);

    // Touching it again with a full bag takes nothing and plays nothing.
    player->transform().SetPosition({5, 0, 0});
    // The player has to leave first, so that coming back counts as a new touch.
    driver.Step(2);
    WalkInto(dropped);
    EXPECT_EQ(dropped.storages, (std::vector<Storage>{{"Stone", 2, false}}));
    EXPECT_EQ(PlaysOf("SFX/EquipRelic"), 1);

    // Once there is room, the rest comes back and the bag is gone.
    bag->storages[0].amount = 10;
    // The amount was changed directly in the entry, so the label has to be refreshed by hand.
    bag->UpdateText();
    player->transform().SetPosition({5, 0, 0});
    driver.Step(2);
    WalkInto(dropped);
    EXPECT_EQ(bag->storages,
              (std::vector<Storage>{{"Iron", 10, false}, {"Wood", 3, false}, {"Stone", 4, false}}));
    // 10 iron, 3 wood and 2 stone make 15, and the 2 stone from the ground bring it to 17. The
    // stone joins its existing entry.
    EXPECT_EQ(Label(), "17/20");
    EXPECT_TRUE(DroppedBags().empty());
    // Two sounds for three touches: the one that took nothing stayed silent.
    EXPECT_EQ(PlaysOf("SFX/EquipRelic"), 2);
}

TEST_F(Bag, OnlyThePlayerPicksUpADroppedBag) {
    DroppedBag& dropped = Drop({-5, 0.5f, 0}, {{"Wood", 2, false}});
    driver.Build([&] {
        // The enemy stands exactly where the bag lies and has a collider, so only its tag sets it
        // apart from a player.
        GameObject& enemy = driver.Spawn("Enemy", {-5, 0.5f, 0});
        enemy.SetTag("Enemy");
        enemy.AddComponent<eng::SphereCollider>();
    });
    driver.Step(2);
    EXPECT_EQ(dropped.storages.size(), 1u);
    EXPECT_TRUE(bag->storages.empty());
}
