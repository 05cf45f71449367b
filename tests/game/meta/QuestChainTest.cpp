/*
 * Runs the quest button of a loaded world on small chains built by the tests, then checks the
 * chain and worker settings that ship as resources. UseChain replaces the catalogue and clears old
 * progress, a test changes counters in the shared record, and Check lets the periodic measurement
 * run before status, label and save file are read. A quest's ID text decides which value of the
 * record it measures. Completion is not final until claimed, because it follows the measured value
 * down as well as up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "SoundPlayer.h"
#include "TutorialDone.h"
#include "engine/assets/Json.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/io/Files.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/config/ProgressionSO.h"
#include "game/config/ShopSO.h"
#include "game/core/DATA.h"
#include "game/meta/ProgressionManager.h"
#include "game/meta/QuestMeasure.h"
#include "game/scenes/WorkerWorldSettings.h"

using eng::testing::Driver;

namespace {

constexpr const char* kButton = "Canvas/HUD/QuestButton";

// The anonymous namespace gives this helper internal linkage, so test files can define functions
// of the same name without clashing at link time.
PlayerData& Record() {
    return DATA::d->playerData;
}

eng::Json Saved() {
    return eng::Json::parse(eng::Files::Read(DATA::SavePath()).value_or("{}"));
}

// A number that is not in the save gives an empty Json, so comparing one of its fields with an
// expected value fails instead of reading another quest's entry.
eng::Json SavedStatus(int number) {
    // Kept in a named local because the loop walks into it; looping straight over a temporary
    // could leave the entries without their owner.
    const eng::Json saved = Saved();
    for (const auto& status : saved["progression"]["list"])
        if (status["nomerUrut"] == number) return status;
    return {};
}

// The rewards hold a coin and a gem entry on purpose: the button pays only the coin, and the 9 gem
// make it visible if the second entry were paid too.
ProgressionList Quest(int number, std::string id, int target, bool restart = false, int coin = 25) {
    return {
        .nomerUrut = number,
        .ID = std::move(id),
        .title = "Quest " + std::to_string(number),
        .target = target,
        .restartFromStart = restart,
        .iconQuest = "Quest Gather",
        .rewards = {{ProgressionReward::TypeReward::coin, coin}, {ProgressionReward::TypeReward::gem, 9}}};
}

// "Gameplay 1" with the quest button reading the test's chain.
class QuestChainTest : public ::testing::Test {
protected:
    // The record must exist before the scene loads, and the quest manager can only be found
    // afterwards. A failed assertion here skips the test body.
    void SetUp() override {
        FinishTutorial(driver.Spawn<DATA>("DATA").playerData);
        driver.Build([&] { SpawnSoundPlayer(driver); });
        driver.LoadScene("Gameplay 1");
        driver.Step();
        quests = eng::FindObjectOfType<ProgressionManager>();
        ASSERT_NE(quests, nullptr);
    }

    // Old statuses are cleared first, so a quest number used again by the next case starts without
    // its old baseline or claim. Statuses are then created for the new chain before the current
    // quest is chosen and shown. Counters that serve as a baseline must be set before this call.
    void UseChain(std::vector<ProgressionList> chain) {
        auto catalogue = std::make_shared<ProgressionSO>();
        catalogue->rewards = std::move(chain);
        quests->progression = catalogue;
        Record().progression.list.clear();
        quests->InitProgressionPlayer();
        quests->SetUpProgression();
    }

    std::string Label(const char* child) const {
        return driver.Find(std::string(kButton) + "/" + child)->GetComponent<eng::Text>()->text;
    }

    // Progress is measured at intervals, not when a counter changes. The small extra time makes
    // sure that one interval has passed completely.
    void Check() { driver.Advance(ProgressionManager::kCheckSeconds + 0.02f); }

    Driver driver;
    ProgressionManager* quests = nullptr;
};

}  // namespace

// The counters get different values, so an ID that reads its neighbour's counter is noticed.
// Matching works on parts of the ID, which is why the order of the kinds matters for an ID that
// contains two of them.
TEST_F(QuestChainTest, EachMeasureReadsItsValue) {
    auto& stats = Record().lifetimeStats;
    // Clears the remaining counters, so that a measure reading one not set below gives 0 and not a
    // leftover.
    stats = {};
    stats.gatherWoodCount = 11;
    stats.gatherObsidianCount = 12;
    stats.completeRequestCount = 13;
    stats.killEnemiesCount = 14;
    stats.produceStoneCount = 15;
    stats.produceCoralCount = 16;
    Record().level = 7;
    Record().levelBaseCamp = 3;
    Record().playerWorld = 2;
    DATA::d->FindMyShop("Capacity")->CurrentLevel = 4;
    // Only the first worker is hired. The second is in the record but not hired, so its quest must
    // still read 0.
    Record().workerDatas = {{"Wood Worker II Area 1", true, 0}, {"Mine Worker Area 1", false, 0}};
    const auto talents = eng::Resources::Load<ShopSO>("Talent/Talent");
    const auto equipped = DATA::d->FindActiveWeaponSO();
    ASSERT_NE(equipped, nullptr);
    struct Case {
        const char* id;
        int value;
        int barTarget;  // for a quest target of 5
    } cases[] = {
        {"gatherwood", 11, 5},
        {"gatherobsidian", 12, 5},
        {"quest", 13, 5},
        {"enemies", 14, 5},
        {"producestone", 15, 5},
        {"producecoral", 16, 5},
        {"level", 7, 5},
        {"pickaxe", equipped->miningPower + 1, 5},
        {"talent Capacity", 4, 5},
        {"talent Unknown", 0, 5},
        {"forge", 3, 5},
        {"buildwoodworker1", 0, 1},
        {"buildwoodworker2", 1, 1},
        {"buildminingworker", 0, 1},
        {"world", 2, 5},
        {"gatherwood level", 11, 5},  // the first kind that matches decides
    };
    for (const Case& c : cases) {
        const auto measure = QuestMeasure::Of(c.id, talents.get());
        ASSERT_TRUE(measure.has_value()) << c.id;
        EXPECT_EQ(measure->Value(*DATA::d), c.value) << c.id;
        EXPECT_EQ(measure->BarTarget(5), c.barTarget) << c.id;
    }
    // A known beginning is not enough: the material must have a counter, and a wood worker needs
    // its number. The empty ID measures nothing either.
    for (const char* none : {"gathermeteorite", "producewood", "buildwoodworker", "nothing", ""})
        EXPECT_FALSE(QuestMeasure::Of(none, talents.get()).has_value()) << none;
}

// With restart, the count at first showing becomes the baseline and is subtracted: 7 before and 9
// gained leave 16 - 7 = 9 of 10, not complete. Without it the same 7 counts, so 3 more reach 10.
// Values above the target are shown as they are, not cut to 10.
TEST_F(QuestChainTest, ValuesBelowAtAndAboveTheTargetWithAndWithoutCountingFromTheStart) {
    struct Case {
        bool restart;
        int before;  // wood gathered when the quest is first shown
        int gained;  // wood gathered after
        int shown;
        bool complete;
    } cases[] = {
        {false, 7, 2, 9, false}, {false, 7, 3, 10, true}, {false, 7, 6, 13, true}, {true, 7, 9, 9, false},
        {true, 7, 10, 10, true}, {true, 7, 14, 14, true}, {true, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        Record().lifetimeStats.gatherWoodCount = c.before;
        UseChain({Quest(1, "gatherwood", 10, c.restart)});
        Record().lifetimeStats.gatherWoodCount += c.gained;
        Check();
        // Looked up again for each case, because UseChain clears the list and a reference from the
        // previous round would no longer be valid.
        const ProgressionStatus& status = *DATA::d->FindProgressionPlayer(1);
        EXPECT_EQ(status.value, c.shown) << c.restart << " " << c.gained;
        EXPECT_EQ(status.isActive, c.complete) << c.restart << " " << c.gained;
        EXPECT_TRUE(status.isStarting);
        EXPECT_EQ(Label("Slider/txtProgress"), c.complete ? "Claim" : std::to_string(c.shown) + "/10");
        EXPECT_EQ(Record().lifetimeStats.gatherWoodCount, c.before + c.gained)
            << "the shared counter is kept";
        // The baseline has to be in the file, or progress would be counted from a different start
        // after a reload.
        EXPECT_EQ(SavedStatus(1)["target1"], c.restart ? c.before : 0) << "the baseline is saved";
        EXPECT_EQ(quests->fillImageSlider->sprite, c.complete ? "Quest Bar Ready" : "Quest Bar");
    }
}

TEST_F(QuestChainTest, ACompleteQuestSavesOnceAndFallsBackWhenItsValueDrops) {
    Record().lifetimeStats.killEnemiesCount = 4;
    UseChain({Quest(1, "enemies", 5)});
    Check();
    EXPECT_FALSE(DATA::d->FindProgressionPlayer(1)->isActive);
    Record().lifetimeStats.killEnemiesCount = 5;
    Check();
    EXPECT_TRUE(DATA::d->FindProgressionPlayer(1)->isActive);
    EXPECT_EQ(SavedStatus(1)["isActive"], true) << "saved as it became complete";
    // Works as a marker: the value reaches the file only if something saves during the three
    // seconds of waiting checks.
    Record().exp = 777;  // in memory only: any later save would write it
    driver.Advance(3);
    EXPECT_NE(Saved()["exp"], 777) << "no save at every check while the quest waits";

    // A drop below the target takes the completion back, so the press that follows finds nothing
    // to claim even though the quest was ready before.
    Record().lifetimeStats.killEnemiesCount = 2;
    Check();
    EXPECT_FALSE(DATA::d->FindProgressionPlayer(1)->isActive);
    const int coin = Record().currency.coin;
    driver.PressButton(kButton);
    EXPECT_EQ(Record().currency.coin, coin) << "no claim once it fell back";
}

// Both quests measure the forge, so the second starts with the value already at 2 of 3 and does
// not begin at zero.
TEST_F(QuestChainTest, AClaimPressedTwicePaysOnceAndShowsTheNextQuest) {
    Record().levelBaseCamp = 2;
    UseChain({Quest(1, "forge", 2, false, 40), Quest(2, "forge", 3)});
    EXPECT_EQ(Label("txtTitle"), "Quest 1");
    Check();
    ASSERT_TRUE(DATA::d->FindProgressionPlayer(1)->isActive);
    const Currency before = Record().currency;
    auto& button = *driver.Find(kButton)->GetComponent<eng::Button>();
    EXPECT_TRUE(button.Click());
    // This press comes before the next frame. Its result is left open; what counts is that the
    // coin rises by 40 and not by 80.
    button.Click();
    driver.Step();
    EXPECT_EQ(Record().currency.coin, before.coin + 40) << "the coin reward only, once";
    EXPECT_EQ(Record().currency.gem, before.gem);
    EXPECT_TRUE(SavedStatus(1)["isClaim"]);
    EXPECT_EQ(Saved()["currency"]["coin"], before.coin + 40);
    EXPECT_EQ(quests->currentProgression, 2);
    EXPECT_EQ(Label("txtTitle"), "Quest 2");
    EXPECT_EQ(Label("Slider/txtProgress"), "2/3") << "the forge's level on the bar";
}

TEST_F(QuestChainTest, APickaxeQuestOfTarget2IsCompleteWithPower1) {
    const auto pickaxe = DATA::FindWeaponSOAccordingMiningPower(1);
    ASSERT_NE(pickaxe, nullptr);
    // Exactly this pickaxe may be equipped, since the measure reads the equipped one. Power 1 plus
    // one gives the target of 2.
    for (MyWeapon& owned : Record().myWeapons) owned.isEquip = owned.ID == pickaxe->name;
    UseChain({Quest(1, "pickaxe", 2)});
    Check();
    EXPECT_TRUE(DATA::d->FindProgressionPlayer(1)->isActive);
}

TEST_F(QuestChainTest, StatusesOutsideTheChainAndAnEmptyChainAreSkipped) {
    UseChain({Quest(1, "level", 99)});
    // The foreign status goes to the front, where a search that simply took the first unclaimed
    // status would pick it instead of quest 1.
    Record().progression.list.insert(Record().progression.list.begin(),
                                     ProgressionStatus{.nomerUrut = 42, .ID = "gone", .target = 1});
    Check();
    EXPECT_EQ(quests->currentProgression, 1);
    EXPECT_EQ(Label("txtTitle"), "Quest 1");

    UseChain({});
    Check();
    EXPECT_EQ(Label("txtTitle"), "All quests done!");
    EXPECT_TRUE(driver.LogContains("the quest chain is empty"));
}

// Guards the shipped data: a kind of quest that disappears from the chain, or an ID that matches
// no measure, is reported by name.
TEST_F(QuestChainTest, TheAuthoredChainUsesEveryMeasureAndStartsWithWood) {
    const auto chain = eng::Resources::Load<ProgressionSO>("Progression/Progression");
    ASSERT_NE(chain, nullptr);
    EXPECT_GE(chain->rewards.size(), 30u);
    const auto talents = eng::Resources::Load<ShopSO>("Talent/Talent");
    for (const char* word : {"gather", "produce", "quest", "enemies", "level", "pickaxe", "talent", "forge",
                             "buildwoodworker", "buildminingworker", "world"}) {
        EXPECT_TRUE(std::ranges::any_of(chain->rewards, [word](const ProgressionList& q) {
            return q.ID.find(word) != std::string::npos;
        })) << word;
    }
    for (const ProgressionList& quest : chain->rewards) {
        EXPECT_TRUE(QuestMeasure::Of(quest.ID, talents.get()).has_value())
            << quest.ID << " measures something";
        // Compares addresses. If two quests shared a number, the lookup would return the same
        // entry for both, and the other would fail here.
        EXPECT_EQ(chain->FindProgression(quest.nomerUrut), &quest) << "numbers are unique";
    }
    EXPECT_EQ(chain->rewards.front().ID, "gatherwood");
}

// A quest to hire a worker names the worker's hut: hiring every hut the worlds place completes
// every one of them.
TEST_F(QuestChainTest, HiringEveryHutTheWorldsPlaceCompletesEveryWorkerQuest) {
    const auto chain = eng::Resources::Load<ProgressionSO>("Progression/Progression");
    ASSERT_NE(chain, nullptr);
    std::vector<QuestMeasure> workerQuests;
    // No talent catalogue is needed, because worker IDs are resolved without it.
    for (const ProgressionList& quest : chain->rewards)
        if (quest.ID.find("worker") != std::string::npos)
            if (auto measure = QuestMeasure::Of(quest.ID, nullptr)) workerQuests.push_back(*measure);
    ASSERT_EQ(workerQuests.size(), 4u);
    Record().workerDatas.clear();
    // The measures are kept and evaluated twice. They read the record on each call, so the same
    // objects give 0 now and 1 after the hiring below.
    for (const QuestMeasure& measure : workerQuests) EXPECT_EQ(measure.Value(*DATA::d), 0);
    for (const char* world : {"Gameplay 1", "Gameplay 2", "Gameplay 3"}) {
        const auto settings = eng::Resources::Load<WorkerWorldSettings>(std::string("Workers/") + world);
        ASSERT_NE(settings, nullptr) << world;
        // The names come from the world settings, so a hut renamed there without its quest leaves
        // that quest's measure at 0.
        for (const HutSite& hut : settings->huts) Record().workerDatas.push_back({hut.NameWorker, true, 0});
    }
    for (const QuestMeasure& measure : workerQuests) EXPECT_EQ(measure.Value(*DATA::d), 1);
}
