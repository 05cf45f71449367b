/*
 * Exercises the camp end to end: a Driver advances simulated frames while the tests compare the
 * player record, the panel, the scene objects and the sound log with worked-out values. The
 * BaseCamp fixture builds one small world with a record, a player with a bag and a camp, and lets
 * it settle before a test body runs. Tests act either by moving the player into zones and pressing
 * buttons, or by setting the camp's fields and calling its methods directly. Effects are often
 * delayed or tweened, so many checks come in pairs, one just before the expected moment and one
 * just after. The last tests do without the fixture and build their own Driver.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "SoundPlayer.h"
#include "TutorialDone.h"
#include "engine/assets/Prefabs.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioLog.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/io/Files.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/FloatingText.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/combat/BaseCampRadius.h"
#include "game/combat/RES.h"
#include "game/core/DATA.h"
#include "game/core/SFXManager.h"
#include "game/core/SoundEffect.h"
#include "game/home/BagSystem.h"
#include "game/home/BaseCampManager.h"
#include "game/home/CampArea.h"
#include "game/home/DropMovement.h"
#include "game/home/DropSplashMaterial.h"
#include "game/home/MaterialScript/ForgeMechanic.h"
#include "game/home/MaterialScript/HasilOlah.h"
#include "game/home/MaterialScript/OlahBahanManager.h"
#include "game/scenes/BaseCampPrefab.h"

using eng::GameObject;
using eng::Vector3;
using eng::testing::Driver;
using UpgradeType = BaseCampUpgrade::UpgradeType;

namespace {

// Ends in a slash because callers append the path of a child, as in "btnUpgrade" or
// "Capacity/txtValue".
constexpr const char* kPanel = "Canvas/BaseCampPanel/Window/";
// The spawn point lies outside both zones: moving the player back here ends a visit to the drop
// area and to the building.
const Vector3 kSpawn{0, 0, -2};
const Vector3 kInDropArea{3.5f, 0, 0};
const Vector3 kAtCampBuilding{0, 0, 1.3f};

// Six camp levels, one of each upgrade kind after the starting look.
std::shared_ptr<BaseCampUpgradeSO> TestUpgrades() {
    // The record's camp level counts from 1 and the list from 0, so level n has the look of entry
    // n - 1 and is offered entry n. At level 1 the camp is the "box", and the "cylinder" is for
    // sale at 100.
    auto list = std::make_shared<BaseCampUpgradeSO>();
    auto add = [&](const char* mesh, UpgradeType type, float value, int price, int max, float radius) {
        list->baseCampUpgrade.push_back({.icon = std::string("icon_") + mesh,
                                         .mesh = mesh,
                                         .upgradeType = type,
                                         .value = value,
                                         .price = price,
                                         .maxHasilOlah = max,
                                         .scalingRadiusOpenUpgrade = radius,
                                         .scalingLoadingBar = 2 * radius});
    };
    // At level 1 this entry supplies just the starting look, hence the price of 0 and the value of
    // 0.
    add("box", UpgradeType::IncreaseMaxHasilOlah, 0, 0, 20, 1.5f);
    add("cylinder", UpgradeType::AddWorker, 1, 100, 25, 1.6f);
    add("capsule", UpgradeType::AddQueueForge, 1, 200, 30, 1.7f);
    add("sphere", UpgradeType::DecreaseCDWorker, 0.5f, 300, 35, 1.8f);
    add("disc", UpgradeType::IncreaseDurationWorker, 2, 400, 40, 1.9f);
    add("plane", UpgradeType::IncreaseSpeedWorker, 1.5f, 500, 45, 2.0f);
    return list;
}

// The record, a sound player, the player with a bag, and the camp of world 1 with its panel.
struct BaseCamp : ::testing::Test {
    // Members are initialised in the order they are declared: the driver has to exist before it
    // spawns DATA, and the record is a reference into that DATA.
    Driver driver;
    DATA& data = driver.Spawn<DATA>("DATA");
    PlayerData& record = data.playerData;
    GameObject* player = nullptr;
    BagSystem* bag = nullptr;
    BaseCampManager* camp = nullptr;

    BaseCamp() {
        driver.Build([&] {
            SpawnSoundPlayer(driver);

            driver.Spawn<eng::EventSystem>("EventSystem");
            GameObject& canvas = driver.Spawn("Canvas");
            canvas.AddComponent<eng::Canvas>();

            player = &driver.Spawn("Player", kSpawn);
            player->SetTag("Player");
            // The collider sits half a unit above the player's origin; the zones notice the player
            // through it.
            player->AddComponent<eng::SphereCollider>().center = {0, 0.5f, 0};
            bag = &player->AddComponent<BagSystem>();
            camp = BaseCampPrefab::Place(1, canvas)->GetComponent<BaseCampManager>();
        });
        // The first frame must run before the wait below, so that the new objects have started and
        // their tweens are under way.
        driver.Step();
        driver.Advance(0.25f);  // the disc and the loading bar reach their starting size
    }

    static std::shared_ptr<MaterialSO> Material(const std::string& name) {
        return eng::Resources::Load<MaterialSO>("Material/" + name);
    }
    // A material without an entry counts as 0, so tests can ask for the stock before the first
    // unit has arrived.
    int Stock(const std::string& material) {
        const Storage* entry = data.FindStorageOnBaseCamp(std::string_view(material));
        return entry ? entry->amount : 0;
    }
    // The material is dereferenced to search the bag, so the name has to be one that exists under
    // "Material/". An entry that has left the bag reads as 0.
    int Carried(const std::string& material) {
        const Storage* entry = bag->FindStorage(*Material(material));
        return entry ? entry->amount : 0;
    }
    // Counts log entries whose clip is among the effect's clips, whichever variant was picked. The
    // log is counted from its beginning, so tests take a count first and compare the difference.
    static long PlaysOf(const std::string& soundPath) {
        const auto& clips = eng::Resources::Load<SoundEffect>(soundPath)->clips;
        return std::ranges::count_if(eng::AudioLog::plays(), [&](const eng::AudioLog::Play& play) {
            return std::ranges::find(clips, play.clip) != clips.end();
        });
    }
    // A missing object or label gives a readable marker instead of a crash, so the failed
    // comparison prints the path that was not found.
    std::string PanelText(const std::string& path) const {
        GameObject* object = driver.Find(kPanel + path);
        auto* text = object ? object->GetComponent<eng::Text>() : nullptr;
        return text ? text->text : "(no label at " + path + ")";
    }
    eng::Button& UpgradeButton() const {
        return *driver.Find(std::string(kPanel) + "btnUpgrade")->GetComponent<eng::Button>();
    }
    // Looks at whether the panel takes input and not at its alpha, because the panel is already
    // usable while it is still fading in.
    bool PanelOpen() const {
        return camp->panelBaseCamp->blocksRaycasts && camp->panelBaseCamp->interactable;
    }
    // Reads one axis; the disc is scaled evenly by the tests that set it themselves.
    float GroundScale() const { return camp->cylinderGround->transform().localScale().x; }
    GameObject& Building() const { return *camp->baseCamp; }
    // Searches below the "Camp" child, the same model that the shake animation scales, and not on
    // the building object that holds the collider.
    std::string BuildingMesh() const {
        return Building()
            .transform()
            .Find("Camp")
            ->gameObject()
            .GetComponentInChildren<eng::MeshRenderer>()
            ->mesh;
    }
    // Jumps there without crossing the ground between, so a zone on the way is not entered. The
    // three frames already count towards time spent in a zone, which is why timing checks after it
    // allow some tolerance.
    void WalkTo(Vector3 position) {
        player->transform().SetPosition(position);
        driver.Step(3);  // at least one physics step reports the zone
    }
    // A save that does not exist yet reads as an empty string, so searching it finds nothing, just
    // as with a save that lacks the entry.
    std::string SavedFile() const { return eng::Files::Read(DATA::SavePath()).value_or(""); }
};

}  // namespace

// Follows three units frame by frame. At 0.02 s a frame, three frames make 0.06 s and four make
// 0.08 s, so the 0.075 s interval is first passed on frame 4. The sound is due ten frames later,
// so frame 13 is checked as silent and frame 15 as having played it.
TEST_F(BaseCamp, UnloadsOneUnitEveryIntervalAndPlaysThePutSoundLater) {
    bag->AddBag(3, *Material("Stone"));
    const long putsBefore = PlaysOf("SFX/Hit/Put");
    // Set by hand while the player stays at the spawn point, so counting starts on a known frame
    // and not whenever physics reports the zone.
    camp->isOnRangeToDrop = true;

    // 0.02 s frames: a unit goes on every fourth frame (0.075 s), its sound 200 ms after it.
    struct Case {
        int frame;
        int carried, stocked;
        long sounds;
    } cases[] = {{3, 3, 0, 0},  {4, 2, 1, 0},  {8, 1, 2, 0},  {12, 0, 3, 0},
                 {13, 0, 3, 0}, {15, 0, 3, 1}, {19, 0, 3, 2}, {23, 0, 3, 3}};
    int frame = 0;
    for (const Case& c : cases) {
        // Steps only the frames since the previous row, so the rows must stay in ascending order
        // of frame.
        driver.Step(c.frame - frame, 0.02f);
        frame = c.frame;
        EXPECT_EQ(Carried("Stone"), c.carried) << "frame " << frame;
        EXPECT_EQ(Stock("Stone"), c.stocked) << "frame " << frame;
        EXPECT_EQ(PlaysOf("SFX/Hit/Put") - putsBefore, c.sounds) << "frame " << frame;
    }
    EXPECT_TRUE(bag->storages.empty()) << "the emptied entry leaves the bag";
    EXPECT_EQ(bag->numberStorage->text, "0/20");

    // The timer ran on while the bag was empty: the next unit goes at once.
    driver.Advance(1);
    // A timer restarted by the new bag entry would need four more frames; one frame is enough here
    // because a full second has already passed.
    bag->AddBag(1, *Material("Wood"));
    driver.Step(1, 0.02f);
    EXPECT_EQ(Stock("Wood"), 1);

    camp->isOnRangeToDrop = false;
    bag->AddBag(2, *Material("Wood"));
    driver.Advance(1);
    EXPECT_EQ(Carried("Wood"), 2) << "nothing unloads outside the drop area";
}

// Checks the thrown piece from its launch values alone, so the result does not depend on how
// finely physics steps through the flight.
TEST_F(BaseCamp, ThrowsEachUnitFromThePlayerIntoTheCampBuilding) {
    bag->AddBag(1, *Material("Copper"));
    camp->isOnRangeToDrop = true;
    // Stops on the frame in which the unit is booked, while the piece is still exactly at its
    // starting point. Running on would spoil the position and velocity checks below.
    ASSERT_TRUE(driver.StepUntil([&] { return Stock("Copper") == 1; }, 1));

    auto pieces = GameObject::FindGameObjectsWithTag("SplashMaterial");
    ASSERT_EQ(pieces.size(), 1u);
    const Vector3 start = camp->pointMaterialToBasePlayer->transform().position();
    const Vector3 target = Building().transform().position();
    EXPECT_EQ(pieces[0]->transform().position(), start);
    const Vector3 velocity = pieces[0]->GetComponent<eng::Rigidbody>()->velocity();
    // A ballistic arc rising arcHeight that is over the building when it tops out.
    constexpr float g = 9.81f;
    // From v² = 2gh: an arc height of 1 would need sqrt(19.62), about 4.43 units per second
    // upwards.
    EXPECT_NEAR(velocity.y, std::sqrt(2 * g * camp->arcHeight), 1e-4f);
    // Gravity uses up the upward speed in v / g seconds, about 0.45 s for that height. The
    // horizontal speed times this must cover the distance to the building.
    const float rise = velocity.y / g;
    EXPECT_NEAR(start.x + velocity.x * rise, target.x, 0.05f);
    EXPECT_NEAR(start.z + velocity.z * rise, target.z, 0.05f);

    // Long enough for the whole flight and the removal; the tag search then has to come back
    // empty.
    driver.Advance(3);
    EXPECT_TRUE(GameObject::FindGameObjectsWithTag("SplashMaterial").empty())
        << "the camp swallows the piece";
}

// Ties saving to leaving the area: stock changes in memory while units go over, and the file
// follows on the way out.
TEST_F(BaseCamp, DropAreaFlagsThePlayerAndSavesWhenLeft) {
    WalkTo(kInDropArea);
    EXPECT_TRUE(camp->isOnRangeToDrop);
    bag->AddBag(2, *Material("Stone"));
    driver.Advance(0.5f);
    EXPECT_EQ(Stock("Stone"), 2);
    // The text searched for includes the opening bracket of the list, so Stone has to be the first
    // stored material for the later match to succeed.
    EXPECT_EQ(SavedFile().find("\"storagesBaseCamp\":[{\"materialSO\":\"Stone\",\"amount\":2"),
              std::string::npos)
        << "unloading alone saves nothing";

    WalkTo(kSpawn);
    EXPECT_FALSE(camp->isOnRangeToDrop);
    EXPECT_NE(SavedFile().find("\"storagesBaseCamp\":[{\"materialSO\":\"Stone\",\"amount\":2"),
              std::string::npos);
}

// Filling the bar takes two seconds of unbroken presence. Opening uses up the visit, and the next
// opening needs the player to leave and return.
TEST_F(BaseCamp, StandingTwoSecondsAtTheBuildingOpensThePanelOncePerVisit) {
    auto* area = Building().GetComponent<CampArea>();
    WalkTo(kAtCampBuilding);
    driver.Advance(1);
    // One second of two gives half a bar; the tolerance covers the frames spent in WalkTo.
    EXPECT_NEAR(area->loadingBar->fillAmount, 0.5f, 0.05f);
    EXPECT_FALSE(PanelOpen());

    // Leaving early empties the bar over 0.2 s; coming back starts again from nothing.
    WalkTo(kSpawn);
    driver.Advance(0.1f);
    // Partway through the emptying the bar must still show something, which tells a gradual drain
    // from a sudden reset.
    EXPECT_GT(area->loadingBar->fillAmount, 0);
    driver.Advance(0.15f);
    EXPECT_EQ(area->loadingBar->fillAmount, 0);
    WalkTo(kAtCampBuilding);
    // If the first visit's second were kept, 1 + 1.5 s would pass the limit of 2 s and the panel
    // would be open here. Counted afresh, it takes the further 0.6 s, 2.1 s in all.
    driver.Advance(1.5f);
    EXPECT_FALSE(PanelOpen()) << "the time of the first visit does not count";
    driver.Advance(0.6f);
    EXPECT_TRUE(PanelOpen());
    // The panel accepts input before it is fully visible, so alpha is checked only after the fade
    // has had time to end.
    driver.Advance(0.25f);
    EXPECT_EQ(camp->panelBaseCamp->alpha, 1);

    ASSERT_TRUE(driver.PressButton(std::string(kPanel) + "btnClose"));
    EXPECT_FALSE(PanelOpen());
    // Longer than the two seconds needed to open, so a bar that started again after closing would
    // be caught.
    driver.Advance(3);
    EXPECT_FALSE(PanelOpen()) << "staying on does not reopen it";
    WalkTo(kSpawn);
    WalkTo(kAtCampBuilding);
    driver.Advance(2.1f);
    EXPECT_TRUE(PanelOpen()) << "a new visit does";
}

// The table fits index = level - 1 - 9 * (world - 1), held between 0 and the last entry. World 2,
// level 20 gives 19 - 9 = 10; world 2, level 4 gives -6 and becomes 0; world 1, level 40 gives 39
// and becomes 11. World 0 is treated as world 1.
TEST_F(BaseCamp, GroundDiscSizeFollowsOneClampedRuleInEveryWorld) {
    camp->baseCampScalingSO = std::make_shared<BaseCampScalingSO>();
    // Twelve entries make 11 the last valid index, which the rows with high levels run into.
    for (int i = 0; i < 12; ++i) camp->baseCampScalingSO->AddValue();  // 0.1, 0.2 ... 1.2

    struct Case {
        int world, level, index;
    } cases[] = {
        {1, 1, 0},   {1, 9, 8},  {1, 10, 9},  {2, 10, 0},
        {2, 20, 10}, {3, 19, 0}, {3, 30, 11}, {2, 4, 0},  // below the world's first level
        {0, 3, 2},  // before any world has started: counted as the first
        {1, 40, 11},
    };
    for (const Case& c : cases) {
        record.playerWorld = c.world;
        record.level = c.level;
        const float expected = camp->baseCampScalingSO->campScaling[static_cast<size_t>(c.index)];
        EXPECT_EQ(camp->CampScalingIndex(), c.index) << "world " << c.world << " level " << c.level;
        // Checked with no frame in between: this variant must set the size within the call.
        camp->SetAreaBaseInstance();
        EXPECT_EQ(GroundScale(), expected) << "at once, world " << c.world << " level " << c.level;
        // Knocks the disc to a size outside the table, so the tween has to bring it back.
        // Otherwise it would already have the expected size from the call above and the check
        // would prove nothing.
        camp->cylinderGround->transform().SetLocalScale(Vector3(5));
        camp->SetAreaBase();
        driver.Advance(0.25f);
        EXPECT_NEAR(GroundScale(), expected, 1e-5f) << "tweened, world " << c.world << " level " << c.level;
        // The radius kept for the player follows the disc at three times its scale: index 9 holds
        // 1.0 and gives 3.
        EXPECT_NEAR(BaseCampRadius::GetMaxRadiusPlayer(), 3 * expected, 1e-5f);
    }
}

// Compares exactly on purpose. Adding 0.1 again and again in float drifts away from the true
// tenths, so entries match only if each one is rounded.
TEST_F(BaseCamp, AddValueBuildsTenthsRoundedToOneDecimal) {
    BaseCampScalingSO scaling;
    for (int i = 0; i < 30; ++i) scaling.AddValue();
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(scaling.campScaling[static_cast<size_t>(i)], static_cast<float>(i + 1) / 10)
            << "entry " << i;
}

TEST_F(BaseCamp, PlayerLevelUpGrowsTheDiscAfterTheEffects) {
    record.playerWorld = 1;
    const auto& scaling = camp->baseCampScalingSO->campScaling;
    // The test reads entries 0 and 1, so a shorter list has to stop it before the indexing.
    ASSERT_GE(scaling.size(), 2u);
    EXPECT_FLOAT_EQ(GroundScale(), scaling[0]);
    record.level = 2;
    camp->LevelUpPlayerPub();
    eng::Time::timeScale = 0;  // the level-up panel pauses play; the camp runs on real time
    // The disc is still at its old size after 0.7 s and has reached the new one by 1 s, with the
    // particles playing in between. Since play is paused, a wait on scaled time would never end.
    driver.Advance(0.7f);
    EXPECT_FLOAT_EQ(GroundScale(), scaling[0]);
    EXPECT_TRUE(camp->lvlUpParticle->isPlaying());
    driver.Advance(0.3f);
    EXPECT_FLOAT_EQ(GroundScale(), scaling[1]);
}

// Walks one panel through five levels in a row, comparing both the building's present look and the
// entry on sale.
TEST_F(BaseCamp, EachCampLevelHasItsLookAndOffersTheNext) {
    camp->baseCampUpgradeSO = TestUpgrades();
    // The capacity line shows the gain over this number: at level 1 the offer holds 25, so the
    // label reads 20 and a green 5.
    record.capacityHasilOlah = 20;
    // More than the dearest price of 500, so each row shows a plain price and a button that can
    // buy.
    record.currency.coin = 1000;
    struct Case {
        int levelBaseCamp;
        std::string mesh;  // the look of this level
        float radius;
        std::string effect;  // the next level's effect line
        std::string icon;
        std::string price;
    } cases[] = {
        {1, "box", 1.5f, "+1 Worker", "icon_add_worker", "100"},
        {2, "cylinder", 1.6f, "Add +1 Queue Forge", "icon_add_worker", "200"},
        {3, "capsule", 1.7f, "-0.5s Cooldown Worker", "icon_decrease_worker", "300"},
        {4, "sphere", 1.8f, "+2s Duration Worker", "icon_duration_worker", "400"},
        {5, "disc", 1.9f, "+1.5 Speed Worker", "icon_speed_worker", "500"},
    };
    // The order of rows matters for the icons: the queue upgrade at level 2 sets no icon of its
    // own and leaves the worker icon that level 1 put there.
    for (const Case& c : cases) {
        record.levelBaseCamp = c.levelBaseCamp;
        camp->SetRadiusAndLoadingBarBase();
        camp->SetupUIBaseCamp();
        // Gives the radius and the loading bar time to reach their new sizes before they are
        // compared.
        driver.Advance(0.25f);
        // The entry at index levelBaseCamp is the next level's; the look of the current level is
        // one place earlier.
        const BaseCampUpgrade& offered = camp->baseCampUpgradeSO->baseCampUpgrade[c.levelBaseCamp];
        const std::string at = "camp level " + std::to_string(c.levelBaseCamp);
        EXPECT_EQ(BuildingMesh(), c.mesh) << at;
        EXPECT_FLOAT_EQ(Building().GetComponent<eng::CapsuleCollider>()->radius, c.radius) << at;
        EXPECT_FLOAT_EQ(camp->loadingBar->transform().localScale().x, 2 * c.radius) << at;
        EXPECT_EQ(PanelText("txtLevel"), "Level " + std::to_string(c.levelBaseCamp)) << at;
        EXPECT_EQ(camp->iconBase->sprite, offered.icon) << at;
        EXPECT_EQ(PanelText("Capacity/txtValue"),
                  "20 > <color=green>" + std::to_string(offered.maxHasilOlah - 20) + "</color>")
            << at;
        EXPECT_EQ(
            camp->contentCapacity->transform().Find("Image")->gameObject().GetComponent<eng::Image>()->sprite,
            "icon_capacity")
            << at << ": the capacity line always shows the capacity picture";
        EXPECT_EQ(PanelText("AddQueue/txtValue"), c.effect) << at;
        EXPECT_EQ(
            camp->contentAddQueue->transform().Find("Image")->gameObject().GetComponent<eng::Image>()->sprite,
            c.icon)
            << at << ": the queue line keeps the icon before it";
        EXPECT_EQ(PanelText("btnUpgrade/txtPrice"), c.price) << at;
        // The panel is set up again for each level, so the previous listener has to go first. If
        // listeners piled up, a single click would run several purchases.
        EXPECT_EQ(UpgradeButton().onClick.ListenerCount(), 1u) << at;
        EXPECT_FALSE(camp->btnMaxUpgrade->activeSelf()) << at;
    }

    // Past the last entry: the last one is shown, the badge is up and nothing is for sale.
    record.levelBaseCamp = 6;
    camp->SetRadiusAndLoadingBarBase();
    camp->SetupUIBaseCamp();
    EXPECT_EQ(BuildingMesh(), "plane");
    EXPECT_EQ(PanelText("txtLevel"), "Level 5");
    EXPECT_TRUE(camp->btnMaxUpgrade->activeSelf());
    // The listener from the last affordable offer must be gone too, or the button would still try
    // to buy.
    EXPECT_EQ(UpgradeButton().onClick.ListenerCount(), 0u);
    // Level 0 would point at entry -1; the lookup is held at the first entry.
    record.levelBaseCamp = 0;  // a damaged save still finds a look
    camp->SetRadiusAndLoadingBarBase();
    EXPECT_EQ(BuildingMesh(), "box");
}

// Covers both places where the price is checked: when the panel is filled in, and again when the
// button is clicked.
TEST_F(BaseCamp, OneCoinTooFewBuysNothing) {
    camp->baseCampUpgradeSO = TestUpgrades();
    record.currency.coin = 99;
    camp->OpenPanel(true);
    EXPECT_EQ(PanelText("btnUpgrade/txtPrice"), "<color=red>100</color>");
    EXPECT_EQ(UpgradeButton().onClick.ListenerCount(), 0u);
    // The press itself succeeds, because the button is there to be pressed. It simply has no
    // listener, so nothing follows.
    ASSERT_TRUE(driver.PressButton(std::string(kPanel) + "btnUpgrade"));
    // Purchases have delayed effects, so waiting gives a wrongly started one time to show.
    driver.Advance(0.5f);
    EXPECT_EQ(record.currency.coin, 99);
    EXPECT_EQ(record.levelBaseCamp, 1);

    // Offered while affordable, clicked after the purse shrank: the click checks again.
    record.currency.coin = 100;
    camp->SetupUIBaseCamp();
    ASSERT_EQ(UpgradeButton().onClick.ListenerCount(), 1u);
    // Takes the coin straight from the record without refreshing the panel, which leaves the
    // listener of the affordable offer in place.
    record.ModifyCoin(-1);
    ASSERT_TRUE(driver.PressButton(std::string(kPanel) + "btnUpgrade"));
    driver.Advance(0.5f);
    EXPECT_EQ(record.currency.coin, 99);
    EXPECT_EQ(record.levelBaseCamp, 1);
    EXPECT_EQ(record.capacityHasilOlah, 20);
    EXPECT_EQ(PanelText("btnUpgrade/txtPrice"), "<color=red>100</color>")
        << "the panel shows the truth again";
    EXPECT_TRUE(driver.LogContains("Not enough coins"));
}

// 100 coins against a price of 100 sets the boundary: an equal amount is enough.
TEST_F(BaseCamp, BuyingWithExactlyThePriceLevelsTheCampUpOnce) {
    camp->baseCampUpgradeSO = TestUpgrades();
    record.currency.coin = 100;
    const long unlockedBefore = PlaysOf("SFX/Unlocked");
    camp->OpenPanel(true);
    ASSERT_EQ(PanelText("btnUpgrade/txtPrice"), "100");

    // Two presses in one frame, as a double tap: one purchase.
    ASSERT_TRUE(driver.PressButton(std::string(kPanel) + "btnUpgrade"));
    // The result of the second press is ignored, since the first has already closed the panel.
    // What counts is that the record below changed once.
    driver.PressButton(std::string(kPanel) + "btnUpgrade");
    // No frame has run since the press, so coins, level, capacity and save must all change within
    // the click, ahead of the delayed visuals.
    EXPECT_EQ(record.currency.coin, 0);
    // Spending is booked as a negative amount.
    EXPECT_EQ(record.currency.coinSpent, -100);
    EXPECT_EQ(record.levelBaseCamp, 2);
    EXPECT_EQ(record.capacityHasilOlah, 25);
    EXPECT_FALSE(PanelOpen());
    EXPECT_NE(SavedFile().find("\"levelBaseCamp\":2"), std::string::npos);
    driver.Step();
    // One sound for two presses is further evidence that the purchase ran once.
    EXPECT_EQ(PlaysOf("SFX/Unlocked") - unlockedBefore, 1);

    EXPECT_EQ(BuildingMesh(), "box") << "the new look waits 200 ms";
    driver.Advance(0.25f);
    EXPECT_EQ(BuildingMesh(), "cylinder");
    EXPECT_FLOAT_EQ(Building().GetComponent<eng::CapsuleCollider>()->radius, 1.6f);
    const auto texts = eng::FindObjectsOfType<eng::FloatingText>();
    EXPECT_TRUE(
        std::ranges::any_of(texts, [](const eng::FloatingText* t) { return t->text == "LEVEL UP!"; }));
    EXPECT_TRUE(camp->smokeParticle->isPlaying());

    // The bought entry is no longer on offer, whoever asks for it again.
    record.currency.coin = 500;
    // Starts the purchase task directly, past the button and its listener. Entry 1 belongs to
    // level 2, which the camp has already reached, so the task itself has to refuse although 500
    // coins would pay for it.
    driver.Build(
        [&] { camp->StartTask(camp->UpgradeBaseCamp(camp->baseCampUpgradeSO->baseCampUpgrade[1])); });
    // Longer than the 200 ms wait before the new look, so a late effect would be noticed.
    driver.Advance(0.3f);
    EXPECT_EQ(record.currency.coin, 500);
    EXPECT_EQ(record.levelBaseCamp, 2);
}

// The new slot forges: with stock for two jobs, both slots run at once, the second a second longer.
TEST_F(BaseCamp, AddQueueForgeUpgradeAddsAForgeQueue) {
    camp->baseCampUpgradeSO = TestUpgrades();
    // Level 2 is offered entry 2, the forge queue at 200, which leaves 50 of the 250 coins.
    record.levelBaseCamp = 2;
    record.forgeMultiplier = 1;
    record.currency.coin = 250;
    record.capacityHasilOlah = 20;
    // With this at 0, a job lasts the product's own time plus the slot's extra time, which the
    // slider check below relies on.
    RES::PlayerData()->forgeTime = 0;
    OlahBahanManager* forge = nullptr;
    driver.Build([&] {
        // Far from the player, so no product it drops is picked up.
        forge = eng::Instantiate("Forge", Vector3(30, 0, 0))->GetComponent<OlahBahanManager>();
    });
    driver.Step();
    // Collects the slots anew on each call, as buying a queue changes them. Slots already marked
    // for destruction may still hang under the content object, so they are skipped.
    auto slots = [&] {
        std::vector<ForgeMechanic*> found;
        for (eng::Transform* child : forge->content->transform().children())
            if (auto* slot = child->gameObject().GetComponent<ForgeMechanic>(); slot && !slot->IsDestroying())
                found.push_back(slot);
        return found;
    };
    ASSERT_EQ(slots().size(), 1u);

    camp->OpenPanel(true);
    ASSERT_TRUE(driver.PressButton(std::string(kPanel) + "btnUpgrade"));
    EXPECT_EQ(record.forgeMultiplier, 2);
    EXPECT_EQ(record.levelBaseCamp, 3);
    EXPECT_EQ(record.currency.coin, 50);
    driver.Step();
    ASSERT_EQ(slots().size(), 2u);

    const auto stone = Material("Stone");
    const float jobSeconds = eng::Resources::Load<MaterialSO>("HasilOlah/Brick")->timerOlah;
    record.requestData.push_back({"Test Request", false, {{"Brick", 10, true}}});
    // Exactly enough stone for two jobs, so the stock must read 0 once both slots have started.
    record.storagesBaseCamp.push_back({"Stone", 2 * stone->requiredmentOlah, false});
    record.storagesBaseCamp.push_back({"Wood", 4 * stone->woodNeeded, false});
    driver.Advance(0.25f);  // each idle slot looks for work every 0.2 s
    for (ForgeMechanic* slot : slots()) {
        EXPECT_TRUE(slot->onOlah) << "slot " << slot->additionalTimer << " forges";
        EXPECT_EQ(slot->slider->maxValue(), jobSeconds + slot->additionalTimer)
            << "slot " << slot->additionalTimer;
    }
    // Counts jobs as soon as they start, before either product exists.
    EXPECT_EQ(record.currentHasilOlah, 2);
    EXPECT_EQ(Stock("Stone"), 0) << "both jobs took their stone";

    auto products = [] { return eng::FindObjectsOfType<HasilOlah>().size(); };
    // Both slots began within the 0.25 s above. By now the first has had its full time with a
    // little to spare, while the second is still about a second short.
    driver.Advance(jobSeconds);
    EXPECT_EQ(products(), 1u) << "the first slot is done, the second still works its extra second";
    driver.Advance(1);
    EXPECT_EQ(products(), 2u);
}

// At camp level n the first n entries are added up by kind. Level 3 covers 1, 7 and 1.5; the 7 is
// of another kind, so workers come to 2.5 and are cut to 2. Level 9 goes beyond the six entries
// and gives the same as level 6.
TEST_F(BaseCamp, WorkerBuffsSumTheLevelsReached) {
    auto list = std::make_shared<BaseCampUpgradeSO>();
    // The first element names std::pair so that the type of the whole list can be deduced from it.
    for (auto [type, value] : {std::pair{UpgradeType::AddWorker, 1.0f},
                               {UpgradeType::IncreaseMaxHasilOlah, 7.0f},
                               {UpgradeType::AddWorker, 1.5f},
                               {UpgradeType::DecreaseCDWorker, 0.5f},
                               {UpgradeType::IncreaseDurationWorker, 2.0f},
                               {UpgradeType::IncreaseSpeedWorker, 0.25f}}) {
        // The other fields keep their defaults, since the sums depend on kind and value alone.
        BaseCampUpgrade& upgrade = list->baseCampUpgrade.emplace_back();
        upgrade.upgradeType = type;
        upgrade.value = value;
    }
    camp->baseCampUpgradeSO = list;
    struct Case {
        int levelBaseCamp;
        int workers;
        float cooldown, duration, speed;
    } cases[] = {{0, 0, 0, 0, 0},    {1, 1, 0, 0, 0},        {3, 2, 0, 0, 0},
                 {4, 2, 0.5f, 0, 0}, {6, 2, 0.5f, 2, 0.25f}, {9, 2, 0.5f, 2, 0.25f}};
    for (const Case& c : cases) {
        record.levelBaseCamp = c.levelBaseCamp;
        const BuffWorker buff = camp->GetBuffWorker();
        EXPECT_EQ(buff.valueWorker, c.workers) << "camp level " << c.levelBaseCamp << " (2.5 truncates to 2)";
        EXPECT_FLOAT_EQ(buff.valueDescreaseCDWorker, c.cooldown) << "camp level " << c.levelBaseCamp;
        EXPECT_FLOAT_EQ(buff.valueIncreaseDurationWorker, c.duration) << "camp level " << c.levelBaseCamp;
        EXPECT_FLOAT_EQ(buff.valueIncreaseSpeedWorker, c.speed) << "camp level " << c.levelBaseCamp;
    }
}

TEST_F(BaseCamp, ShakesTheBuildingOnRealTimeAndRestsAtScaleOne) {
    // The shake scales the model below the building, so the building object with its collider
    // keeps its size.
    eng::Transform& model = *Building().transform().Find("Camp");
    eng::Time::timeScale = 0;
    camp->AnimateBase();
    driver.Advance(0.2f);
    EXPECT_NE(model.localScale(), Vector3(1));
    // The model is off its normal scale at this moment. A second shake that took the current scale
    // as its resting one would leave the building permanently misshapen.
    camp->AnimateBase();  // a second job start while shaking
    driver.Advance(0.6f);
    EXPECT_EQ(model.localScale(), Vector3(1));
}

// The first camp keeps the shared instance. The newcomer loses its component after one frame,
// while the object it was on stays.
TEST_F(BaseCamp, ASecondCampRemovesItself) {
    GameObject& other = driver.Spawn("Another camp");
    other.AddComponent<BaseCampManager>();
    driver.Step();
    EXPECT_EQ(BaseCampManager::Instance.get(), camp);
    EXPECT_EQ(other.GetComponent<BaseCampManager>(), nullptr);
}

TEST_F(BaseCamp, AGroundWithoutRendererIsReported) {
    GameObject& bare = driver.Spawn("Bare ground");
    // The fixture's camp has to be gone first, and the step lets that happen. Otherwise the new
    // manager would remove itself as a second camp before looking at its ground.
    eng::Object::Destroy(camp->gameObject());
    driver.Step();
    auto& lone = driver.Spawn<BaseCampManager>("Camp without a disc");
    // Assigned before the next frame runs, so the manager finds the bare object when it starts.
    lone.cylinderGround = bare;
    driver.Step();
    EXPECT_TRUE(driver.LogContains("The cylinderTransform must have a MeshRenderer component."));
}

TEST(DropMovement, FliesAnArcToItsTargetAndRemovesItself) {
    Driver driver;
    auto& piece = driver.Spawn<DropMovement>("Piece", {0, 0, 0});
    piece.startPosition = {0, 0, 0};
    piece.targetPosition = {5, 0, 0};  // 1 s at the default 5 units per second
    // A reference that turns false when the object is destroyed, which makes the last check
    // possible after the piece has removed itself.
    eng::Ref<GameObject> object = piece.gameObject();
    // 30 frames of 1/60 s are half a second: 2.5 of the 5 units, where the arc is highest.
    driver.Step(30, 1.0f / 60);
    EXPECT_NEAR(object->transform().position().x, 2.5f, 0.01f);
    EXPECT_NEAR(object->transform().position().y, piece.arcHeight, 0.01f) << "the top of the arc, halfway";
    // 61 frames in all, one more than the flight needs, so rounding in the summed frame times
    // cannot leave the piece just short.
    driver.Step(31, 1.0f / 60);
    EXPECT_FALSE(object) << "gone on arrival";
}

TEST(DropSplashMaterial, ShrinksThrownPiecesAndLetsOthersPass) {
    Driver driver;
    driver.Build([&] {
        GameObject& zone = driver.Spawn("Catch");
        zone.AddComponent<eng::BoxCollider>().isTrigger = true;
        zone.AddComponent<DropSplashMaterial>();
    });
    auto throwIn = [&](const char* tag) {
        // Pieces start three units up, clear of the zone, and have no gravity, so they enter only
        // when the test moves them.
        GameObject& piece = driver.Spawn(tag, {0, 3, 0});
        piece.SetTag(tag);
        piece.AddComponent<eng::SphereCollider>().radius = 0.1f;
        piece.AddComponent<eng::Rigidbody>().useGravity = false;
        return eng::Ref<GameObject>(piece);
    };
    auto piece = throwIn("SplashMaterial");
    auto other = throwIn("Untagged");
    // Lets physics see both pieces outside first, so that the move counts as entering the zone.
    driver.Step();
    piece->transform().SetPosition(Vector3(0));
    other->transform().SetPosition(Vector3(0));
    driver.Step(2);
    driver.Advance(0.25f);
    ASSERT_TRUE(piece);
    // Checked midway: the piece must still exist and be smaller, so the shrinking is gradual and
    // removal comes at its end.
    EXPECT_LT(piece->transform().localScale().x, 1);
    driver.Advance(0.4f);
    EXPECT_FALSE(piece);
    ASSERT_TRUE(other);
    EXPECT_EQ(other->transform().localScale(), Vector3(1));
}

// Runs the real scenes in place of the fixture's small world, so it also covers how the camp is
// wired up there.
TEST(BaseCampWorld, EveryMiningWorldHasItsCampAtTheOrigin) {
    for (int world = 1; world <= 3; ++world) {
        // A new driver for each world keeps the record and scene of one from carrying over into
        // the next.
        Driver driver;
        // Done before the scene loads, so the scene starts with a record whose tutorial is
        // finished.
        FinishTutorial(driver.Spawn<DATA>("DATA").playerData);
        driver.LoadScene("Gameplay " + std::to_string(world));
        driver.Step(2);
        BaseCampManager* camp = BaseCampManager::Instance.get();
        ASSERT_NE(camp, nullptr) << "world " << world;
        EXPECT_EQ(camp->transform().position(), Vector3(0)) << "world " << world;
        ASSERT_TRUE(camp->baseCampScalingSO && camp->baseCampUpgradeSO) << "world " << world;
        // Two entries are the least that gives a starting look and something to buy.
        EXPECT_GE(camp->baseCampUpgradeSO->baseCampUpgrade.size(), 2u) << "world " << world;
        EXPECT_TRUE(camp->pointMaterialToBasePlayer) << "world " << world;
        EXPECT_NE(driver.Find(std::string(kPanel) + "btnUpgrade"), nullptr) << "world " << world;
        driver.Advance(0.3f);
        const float s = camp->baseCampScalingSO->campScaling[static_cast<size_t>(*camp->CampScalingIndex())];
        EXPECT_FLOAT_EQ(BaseCampRadius::GetMaxRadiusPlayer(), 3 * s) << "world " << world;
        // The unloading check below runs for world 1 only; the wiring checks above run for all
        // three.
        if (world > 1) continue;

        // The real player unloads its bag by walking into the drop area.
        GameObject* player = GameObject::FindWithTag("Player");
        ASSERT_TRUE(player && BagSystem::Instance);
        BagSystem::Instance->AddBag(2, *eng::Resources::Load<MaterialSO>("Material/Stone"));
        player->transform().SetPosition(kInDropArea);
        // Waits for the bag to empty rather than for a fixed time, with a limit in case unloading
        // never starts.
        ASSERT_TRUE(driver.StepUntil([] { return BagSystem::Instance->storages.empty(); }, 2));
        const Storage* stock = DATA::d->FindStorageOnBaseCamp(std::string_view("Stone"));
        ASSERT_NE(stock, nullptr);
        EXPECT_EQ(stock->amount, 2);
    }
}
