/*
 * Plays the worker huts of the game through from offer to delivery. Reaching a hut's level offers
 * it, standing at its lock opens a dialog, and buying unlocks it and brings a worker. The worker's
 * trips are paid from a prepaid pool, its units go into the hut's storage, and the player standing
 * there takes them into the bag. Tests shape the player record before Load, then compare it in
 * memory and, through SavedRecord, as written to disk.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/assets/Prefabs.h"
#include "engine/core/GameObject.h"
#include "engine/core/PauseOwner.h"
#include "engine/core/Time.h"
#include "engine/io/Files.h"
#include "engine/physics/Collider.h"
#include "engine/render/FloatingText.h"
#include "engine/render/WorldLabel.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/combat/Hitbox.h"
#include "game/combat/RES.h"
#include "game/config/MaterialSO.h"
#include "game/config/PlayerSO.h"
#include "game/core/DATA.h"
#include "game/home/BagSystem.h"
#include "game/home/HiredWorker.h"
#include "game/home/LockedWorker.h"
#include "game/home/MaterialScript/MaterialBase.h"
#include "game/home/SoldierAgent.h"
#include "game/home/WorkerBuilding.h"
#include "game/home/WorkerManager.h"
#include "game/meta/LevelUpManager.h"

using eng::GameObject;
using eng::Vector3;
using eng::testing::Driver;
using Nimbrel::HiredWorker;
using Nimbrel::LockedWorker;
using Nimbrel::WorkerBuilding;

namespace {

constexpr const char* kDialog = "Canvas/HireWorker Wood Worker Area 1";
constexpr const char* kBuy = "Canvas/HireWorker Wood Worker Area 1/Popup/ButtonBuy";
constexpr const char* kClose = "Canvas/HireWorker Wood Worker Area 1/CloseButton";
constexpr const char* kPay = "Canvas/PayWorker Wood Worker Area 1";
// Clear of the first hut's lock, so that holding, paying and taking units stop while the player is
// here.
const Vector3 kAway{0, 0, -2};

// Empty on purpose: it serves as a second owner of a pause, next to the dialog.
struct OtherPanel : eng::Component {};

// Reads the save file afresh on each call. A missing file counts as an empty object, and malformed
// text gives a discarded value instead of an exception.
eng::Json SavedRecord() {
    return eng::Json::parse(eng::Files::Read(DATA::SavePath()).value_or("{}"), nullptr, false);
}

// Returns a pointer into the record passed in, or null when no entry has the name. The record must
// outlive the pointer: keep it in a variable, or use the result within the same expression as a
// temporary. It must also hold "workerDatas", since a const lookup cannot add the key.
const eng::Json* SavedHut(const eng::Json& record, const std::string& name) {
    for (const eng::Json& entry : record["workerDatas"])
        if (entry["workerName"] == name) return &entry;
    return nullptr;
}

// "Gameplay 1" on a record past the tutorial at player level `level` with `coin` coins; the
// record may be shaped before the world loads.
struct Huts : ::testing::Test {
    Driver driver;
    DATA& data = driver.Spawn<DATA>("DATA");
    PlayerData& record = data.playerData;

    // Runs before the test body, which can still add huts to the record before it calls Load.
    Huts() {
        record.tutorialFinish = true;
        record.tutorialStage = 13;
    }

    // Sets level and coins over whatever the test put there, so they are to be passed here and not
    // written to the record beforehand.
    void Load(int level, int coin) {
        record.level = level;
        record.currency.coin = coin;
        driver.LoadScene("Gameplay 1");
        driver.Step();
    }

    // Scene objects carry the worker's name with "Hut " in front, while the record uses the bare
    // name. An unknown name is not caught here, so it must be one in the scene.
    WorkerBuilding& Hut(const std::string& name = "Wood Worker Area 1") const {
        return *driver.Find("Hut " + name)->GetComponent<WorkerBuilding>();
    }
    LockedWorker& Lock(const std::string& name = "Wood Worker Area 1") const {
        return *Hut(name).lockedWorker;
    }
    // The lock's first child carries the label, its second the buy marker. The same label shows
    // the level, the price or the stock, depending on the hut's state.
    std::string Label(const std::string& name = "Wood Worker Area 1") const {
        return Lock(name).transform().GetChild(0).gameObject().GetComponent<eng::WorldLabel>()->text;
    }
    // 0 means the panel is hidden and 1 that it is fully shown.
    float UnlockPanelAlpha(const std::string& name = "Wood Worker Area 1") const {
        return Hut(name).UnlockPanel->GetComponent<eng::CanvasGroup>()->alpha;
    }
    bool DialogOpen() const { return driver.Find(kDialog)->activeSelf(); }
    std::string DialogText(const std::string& path) const {
        return driver.Find(std::string(kDialog) + "/" + path)->GetComponent<eng::Text>()->text;
    }

    GameObject& Player() const { return *GameObject::FindWithTag("Player"); }
    // Puts the player right on the lock; the step lets the hut notice before the test goes on.
    void StandAt(const std::string& name = "Wood Worker Area 1") {
        Player().transform().SetPosition(Lock(name).transform().position());
        driver.Step();
    }
    void Leave() {
        Player().transform().SetPosition(kAway);
        driver.Step();
    }

    // Null while no worker has come; with several it returns the first, so tests that expect one
    // check the count separately.
    static HiredWorker* TheWorker() {
        const auto workers = eng::FindObjectsOfType<HiredWorker>();
        return workers.empty() ? nullptr : workers.front();
    }
    // The stock pieces are the children of the hut's first child; those switched on are counted.
    int ShownPieces() const {
        int shown = 0;
        for (eng::Transform* piece : Hut().transform().GetChild(0).children())
            if (piece->gameObject().activeSelf()) ++shown;
        return shown;
    }
    // Ignores the result of AddToStorage, so units that do not fit are dropped and the storage
    // stops at its most.
    void Store(int units) {
        for (int i = 0; i < units; ++i) Hut().AddToStorage({"Wood", 1, false});
    }
    // An unlocked "Wood Worker Area 1" whose prepaid pool holds `pool`.
    void Unlocked(int pool) { record.workerDatas.push_back({"Wood Worker Area 1", true, pool}); }
    // Matches by text, since other floating texts may be on screen at the same time.
    static int BagFullTexts() {
        return static_cast<int>(
            std::ranges::count_if(eng::FindObjectsOfType<eng::FloatingText>(),
                                  [](auto* text) { return text->text == "Bag is full!"; }));
    }
};

}  // namespace

TEST_F(Huts, StockPiecesShowInProportionToTheStorage) {
    Unlocked(0);
    Load(2, 0);
    ASSERT_EQ(Hut().maxlog, 10);
    ASSERT_EQ(Hut().maxStorage, 100);
    // Pieces are stored * 10 / 100 rounded down: 35 gives 3, and 99 still gives 9, so the full
    // pile shows at 100 and not before.
    struct Case {
        int stored, pieces;
    } cases[] = {{0, 0}, {9, 0}, {10, 1}, {35, 3}, {40, 4}, {99, 9}, {100, 10}};
    for (const Case& c : cases) {
        // Emptying the list directly bypasses the hut's own methods; the Store calls that follow
        // bring pieces and label up to date. The zero case, which stores nothing, therefore comes
        // first, on an untouched hut.
        Hut().storages.clear();
        Store(c.stored);
        EXPECT_EQ(ShownPieces(), c.pieces) << c.stored << " stored";
        EXPECT_EQ(Label(), std::to_string(c.stored) + " / 100");
    }
    EXPECT_FALSE(Hut().AddToStorage({"Wood", 1, false})) << "a full hut takes no unit";
    EXPECT_EQ(Hut().storages.size(), 100u);
}

TEST_F(Huts, ALevelReachedAtLoadOffersTheHutWithoutThePanel) {
    Load(2, 0);
    EXPECT_EQ(Label("Wood Worker Area 1"), "Buy For 100");
    EXPECT_TRUE(Lock("Wood Worker Area 1").transform().GetChild(1).gameObject().activeSelf())
        << "the buy marker";
    EXPECT_EQ(Label("Mine Worker Area 1"), "Level 4");
    EXPECT_FALSE(Lock("Mine Worker Area 1").transform().GetChild(1).gameObject().activeSelf());
    // Longer than the 1.5 s after which a level reached in play shows its panel, so a panel
    // wrongly queued at load would be up by now.
    driver.Advance(2);
    EXPECT_EQ(UnlockPanelAlpha("Wood Worker Area 1"), 0) << "reached before the world loaded: no panel";

    // A level claimed during play reaching the hut's shows the panel 1.5 s later, once.
    record.level = 4;
    // Setting the level does nothing by itself; the hut reacts to this event and then reads the
    // level from the record.
    LevelUpManager::Instance->onClaimLevelUp.Invoke();
    EXPECT_EQ(Label("Mine Worker Area 1"), "Buy For 250");
    // The checks at 1.4 s and 1.8 s enclose the 1.5 s delay.
    driver.Advance(1.4f);
    EXPECT_EQ(UnlockPanelAlpha("Mine Worker Area 1"), 0);
    driver.Advance(0.4f);
    EXPECT_EQ(UnlockPanelAlpha("Mine Worker Area 1"), 1);
    EXPECT_EQ(UnlockPanelAlpha("Wood Worker Area 1"), 0) << "the hut reached earlier stays quiet";
}

TEST_F(Huts, HoldingThreeSecondsOpensTheDialogOncePerStay) {
    // 150 coins cover the price of 100, so the button reads "Buy" and not the refusal.
    Load(2, 150);
    StandAt();
    const float start = eng::Time::time;
    ASSERT_TRUE(driver.StepUntil([&] { return DialogOpen(); }, 4));
    EXPECT_NEAR(eng::Time::time - start, 3, 2 * Driver::kFrame);
    EXPECT_EQ(DialogText("Popup/Title"), "Hire Wood Worker Area 1 Worker?");
    EXPECT_EQ(DialogText("Popup/ButtonBuy/Price"), "100 gold");
    EXPECT_EQ(DialogText("Popup/ButtonBuy/Caption"), "Buy");
    EXPECT_EQ(eng::Time::timeScale, 0) << "play pauses under the dialog";

    ASSERT_TRUE(driver.PressButton(kClose));
    EXPECT_FALSE(DialogOpen());
    EXPECT_EQ(eng::Time::timeScale, 1);
    // Longer than the 3 s hold, so a hold that started over without the player leaving would open
    // the dialog again.
    driver.Advance(4);
    EXPECT_FALSE(DialogOpen()) << "standing on does not reopen it";

    Leave();
    // Leaving empties the bar, and that is what allows the next stay to open the dialog again.
    EXPECT_EQ(Lock().slider->value(), 0);
    StandAt();
    const float back = eng::Time::time;
    driver.Advance(2.9f);
    EXPECT_FALSE(DialogOpen());
    // About 2.9 / 3 = 0.967. Progress kept from the first stay would have filled the bar sooner.
    EXPECT_NEAR(Lock().slider->value(), (eng::Time::time - back) / 3, 0.02f) << "the bar refills from 0";
    ASSERT_TRUE(driver.StepUntil([&] { return DialogOpen(); }, 0.2f)) << "and reopens the dialog at 3 s";
}

TEST_F(Huts, BuyingUnlocksForGoodAndTheWorkerComesASecondLater) {
    Load(2, 150);
    StandAt();
    ASSERT_TRUE(driver.StepUntil([&] { return DialogOpen(); }, 4));
    ASSERT_TRUE(driver.PressButton(kBuy));
    EXPECT_FALSE(DialogOpen());
    EXPECT_EQ(eng::Time::timeScale, 1);
    // 150 - 100 = 50, taken at the moment of the click.
    EXPECT_EQ(record.currency.coin, 50);
    // Kept in a variable because the pointer below refers to an entry inside it.
    const eng::Json savedRecord = SavedRecord();
    const eng::Json* saved = SavedHut(savedRecord, "Wood Worker Area 1");
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ((*saved)["unlockWorker"], true);
    // Buying unlocks the hut but prepays no trip, so the pool starts at 0.
    EXPECT_EQ((*saved)["coinPayedWorker"], 0);
    // The lock's parent has the unlocked look as its first child and the locked look as its
    // second; exactly one of the two may be active.
    EXPECT_TRUE(Lock().transform().parent()->GetChild(0).gameObject().activeSelf()) << "the unlocked look";
    EXPECT_FALSE(Lock().transform().parent()->GetChild(1).gameObject().activeSelf());
    EXPECT_EQ(Label(), "0 / 100");

    // 0.9 s and then 1.1 s after the purchase enclose the one second the worker takes to come.
    driver.Advance(0.9f);
    EXPECT_EQ(TheWorker(), nullptr);
    driver.Advance(0.2f);
    HiredWorker* worker = TheWorker();
    ASSERT_NE(worker, nullptr);
    EXPECT_EQ(worker->workerBuilding.get(), &Hut());
    EXPECT_EQ(Hut().workerType, MaterialType::Wood);
    // Time enough for a second arrival, should the one-second wait start over.
    driver.Advance(3);
    EXPECT_EQ(eng::FindObjectsOfType<HiredWorker>().size(), 1u) << "one worker per hut";
}

// The purse is read again when Buy is clicked, and closing the dialog under another pause keeps
// play paused.
TEST_F(Huts, BuyRechecksTheCoinsAndTheDialogPausesThroughThePauseOwner) {
    Load(2, 150);
    StandAt();
    ASSERT_TRUE(driver.StepUntil([&] { return DialogOpen(); }, 4));
    // The dialog opened with 150 coins and an enabled button; lowering the purse behind it makes
    // the check at the click the one that counts.
    record.currency.coin = 60;
    ASSERT_TRUE(driver.PressButton(kBuy));
    EXPECT_FALSE(record.FindWorkerData("Wood Worker Area 1").unlockWorker);
    // A refused purchase leaves the purse untouched and the hut locked.
    EXPECT_EQ(record.currency.coin, 60);
    EXPECT_EQ(DialogText("Popup/ButtonBuy/Caption"), "Not Enough Gold");
    EXPECT_FALSE(driver.Find(kBuy)->GetComponent<eng::Button>()->interactable);
    EXPECT_TRUE(driver.LogContains("60 coins do not buy it for 100"));

    auto& other = driver.Spawn<OtherPanel>("Other Panel");
    // Two owners now hold play at 0. Closing the dialog gives up its own request, so the time
    // scale returns to 1 once the other panel releases its request too.
    eng::PauseOwner::Request(other, 0);
    ASSERT_TRUE(driver.PressButton(kClose));
    EXPECT_EQ(eng::Time::timeScale, 0) << "the other panel still pauses play";
    eng::PauseOwner::Release(other);
    EXPECT_EQ(eng::Time::timeScale, 1);
}

TEST_F(Huts, AnEmptyPoolKeepsTheWorkerAtTheHutAndOneCoinPaysExactlyOneTrip) {
    Unlocked(0);
    Load(2, 5);
    // Past the one second a worker needs to come to an unlocked hut.
    driver.Advance(1.2f);
    HiredWorker* worker = TheWorker();
    ASSERT_NE(worker, nullptr);
    // A small bag keeps the trip short and fixes the delivery at 2 units.
    worker->maxBag = 2;
    // A worker that set out unpaid would have picked another target, or be carrying something, by
    // now.
    driver.Advance(6);
    EXPECT_FALSE(worker->isPayed);
    EXPECT_EQ(worker->targetMaterial.get(), &Hut().gameObject()) << "unpaid, it waits by the hut";
    EXPECT_TRUE(worker->storages.empty());

    StandAt();
    // One press moves one coin from the purse to the pool: the purse goes from 5 to 4, the pool
    // from 0 to 1. The worker then spends that coin on its trip, which brings the pool back to 0.
    ASSERT_TRUE(driver.PressButton(kPay));
    EXPECT_EQ(record.currency.coin, 4);
    Leave();  // the player takes no units meanwhile
    ASSERT_TRUE(driver.StepUntil([&] { return worker->isPayed; }, 1.5f));
    EXPECT_EQ(record.FindWorkerData("Wood Worker Area 1").coinPayedWorker, 0)
        << "the trip took the pool's coin";
    // The charge is written to disk as well, so a reload does not hand the coin back.
    EXPECT_EQ((*SavedHut(SavedRecord(), "Wood Worker Area 1"))["coinPayedWorker"], 0);
    EXPECT_EQ(Hut().transform().Find("Plane")->GetChild(0).gameObject().GetComponent<eng::WorldLabel>()->text,
              "0 / 10");

    ASSERT_TRUE(driver.StepUntil([&] { return Hut().storages.size() == 2; }, 40)) << "gathers and unloads";
    // Leaves time for a second trip to begin; the unchanged 2 units and the worker being unpaid
    // show that none was made.
    driver.Advance(8);
    EXPECT_EQ(Hut().storages.size(), 2u) << "exactly one trip";
    EXPECT_FALSE(worker->isPayed);
    EXPECT_TRUE(worker->storages.empty());
    EXPECT_EQ(record.currency.coin, 4);

    // The player standing at the hut takes the units into the bag, one per 100 ms.
    StandAt();
    // At one unit per 100 ms, 0.25 s is enough for both units.
    driver.Advance(0.25f);
    EXPECT_EQ(BagSystem::Instance->GetAmountAllItem(), 2);
    EXPECT_TRUE(Hut().storages.empty());
}

// The trip is paid from the pool: an empty purse does not stop it, and a free worker never
// touches the pool.
TEST_F(Huts, TheTripIsChargedToThePoolNotThePurse) {
    Unlocked(3);
    Load(2, 0);
    driver.Advance(1.2f);
    HiredWorker* worker = TheWorker();
    ASSERT_NE(worker, nullptr);
    EXPECT_TRUE(worker->isPayed);
    // One trip costs one coin, so 3 becomes 2 as the worker sets out, while the purse stays at 0.
    EXPECT_EQ(record.FindWorkerData("Wood Worker Area 1").coinPayedWorker, 2);
    EXPECT_EQ(record.currency.coin, 0);

    // Puts the worker back to waiting for pay, now as a free one, so the next step has to mark it
    // paid without lowering the pool from 2.
    worker->isPayed = false;
    worker->freeWorker = true;
    driver.Step();
    EXPECT_TRUE(worker->isPayed);
    EXPECT_EQ(record.FindWorkerData("Wood Worker Area 1").coinPayedWorker, 2) << "a free worker pays nothing";
}

TEST_F(Huts, AFullBagSaysSoOnceAndAFullHutKeepsTheWorkersLoad) {
    Unlocked(0);
    Load(2, 0);
    driver.Advance(1.2f);
    Store(5);
    // Fills the bag to its capacity with stone, so that not one wood unit fits.
    BagSystem::Instance->AddBag(RES::PlayerData()->capacityBag, *Storage{"Stone", 1, false}.GetMaterial());
    StandAt();
    // About five takes are tried in 0.5 s, one per 100 ms, yet a single text may appear.
    driver.Advance(0.5f);
    EXPECT_EQ(BagFullTexts(), 1) << "said once while the bag stays full";
    EXPECT_EQ(Hut().storages.size(), 5u);

    BagSystem::Instance->storages.clear();
    // Room for one take but not two, so 5 units become 4.
    driver.Advance(0.15f);
    EXPECT_EQ(Hut().storages.size(), 4u) << "takes resume";
    // Cleared once a take succeeds, so that a bag filling up later is announced again.
    EXPECT_FALSE(Hut().spawnFull);
    // The player has to go, or the units stored next would drain into the bag.
    Leave();

    // A worker arriving loaded at a full hut keeps every unit and waits.
    HiredWorker* worker = TheWorker();
    ASSERT_NE(worker, nullptr);
    // 4 units are left, and 96 more make exactly 100.
    Store(96);
    ASSERT_EQ(Hut().storages.size(), 100u);
    // Loads the worker directly, which skips the gathering and the trip's pay.
    worker->storages.assign(static_cast<size_t>(worker->maxBag), Storage{"Wood", 1, false});
    driver.Advance(10);
    EXPECT_EQ(worker->storages.size(), static_cast<size_t>(worker->maxBag)) << "nothing is lost";
    EXPECT_EQ(Hut().storages.size(), 100u);
    EXPECT_FALSE(worker->isPayed);

    // Drops the last ten units. The worker fills that gap and keeps maxBag - 10, so no unit is
    // lost or doubled.
    Hut().storages.resize(90);
    driver.Advance(3);
    EXPECT_EQ(Hut().storages.size(), 100u) << "room made is filled";
    EXPECT_EQ(worker->storages.size(), static_cast<size_t>(worker->maxBag - 10));
}

TEST_F(Huts, BadSavedHutRecordsAreMendedOrKept) {
    // One pool above the range, one below it and one entry that belongs to no hut in the scene. 25
    // is brought down to 10 and -3 up to 0, while the unknown entry keeps its 7.
    record.workerDatas = {
        {"Wood Worker Area 1", true, 25}, {"Mine Worker Area 1", false, -3}, {"Old Hut", true, 7}};
    Load(2, 0);
    EXPECT_EQ(record.FindWorkerData("Wood Worker Area 1").coinPayedWorker, 10)
        << "clamped to the pool's most";
    EXPECT_EQ(record.FindWorkerData("Mine Worker Area 1").coinPayedWorker, 0);
    EXPECT_TRUE(
        driver.LogContains("Worker hut 'Wood Worker Area 1': saved pool 25 is outside 0 to 10; kept at 10"));
    // Nothing was bought or paid in between, so the mended values must have been saved by the load
    // itself.
    const eng::Json saved = SavedRecord();
    EXPECT_EQ((*SavedHut(saved, "Wood Worker Area 1"))["coinPayedWorker"], 10);
    const eng::Json* old = SavedHut(saved, "Old Hut");
    ASSERT_NE(old, nullptr) << "a record for no hut is kept";
    EXPECT_EQ((*old)["unlockWorker"], true);
    EXPECT_EQ((*old)["coinPayedWorker"], 7);
}

TEST_F(Huts, AHutMissingItsLooksLogsAndStaysLocked) {
    Unlocked(0);
    Load(2, 500);
    WorkerBuilding* broken = nullptr;
    driver.Build([&] {
        GameObject* hut = eng::Instantiate("Worker Hut", Vector3(25, 0, 25));
        broken = hut->GetComponent<WorkerBuilding>();
        // Takes the real hut's name, whose record says unlocked, so the missing looks are the one
        // thing left to keep this hut locked.
        broken->NameWorker = "Wood Worker Area 1";
        broken->workerPrefab = "Hired Worker Wood";
        eng::Transform& building = *hut->transform().Find("Building");
        // Detached inside Build, before the first step, so the hut starts up without them.
        building.Find("Unlocked")->SetParent(nullptr);
        building.Find("Locked")->SetParent(nullptr);
    });
    driver.Step();
    EXPECT_TRUE(driver.LogContains("it stays locked"));
    EXPECT_FALSE(broken->lockedWorker->IsUnlocked());
    // Longer than the one second a worker takes, so a worker sent by the broken hut would be
    // counted too.
    driver.Advance(1.5f);
    EXPECT_EQ(eng::FindObjectsOfType<HiredWorker>().size(), 1u) << "only the real hut's worker came";
}

TEST_F(Huts, TheLevelUpListenerLeavesWithTheHut) {
    // Level 1 is below what both huts need, 2 and 4, so neither has been reached yet.
    Load(1, 0);
    const size_t listening = LevelUpManager::Instance->onClaimLevelUp.ListenerCount();
    eng::Object::Destroy(*driver.Find("Hut Mine Worker Area 1"));
    driver.Step();
    EXPECT_EQ(LevelUpManager::Instance->onClaimLevelUp.ListenerCount(), listening - 1);
    // Level 4 would reach both huts at once. With one destroyed, the event must run through and
    // still show the other's panel.
    record.level = 4;
    LevelUpManager::Instance->onClaimLevelUp.Invoke();
    driver.Advance(2);
    EXPECT_EQ(UnlockPanelAlpha("Wood Worker Area 1"), 1) << "the hut left keeps listening";
}

TEST_F(Huts, AWorkersPickTakesOnlyItsMaterialAndANonWoodWorkerFollowsTheForgesNeed) {
    Unlocked(0);
    Load(2, 0);
    driver.Advance(1.2f);
    HiredWorker& worker = *TheWorker();
    ASSERT_EQ(worker.materialTypeTarget, MaterialType::Wood);
    Hitbox* pick = nullptr;
    driver.Build([&] {
        pick = &driver.Spawn<Hitbox>("Pick");
        pick->isPicker = true;
        // Makes the worker the one this pick gathers for, so a hit credits its storage and not the
        // player's bag.
        pick->picker = &worker.gameObject();
    });
    for (const char* kind : {"Stone", "Wood"}) {
        const auto nodes = eng::FindObjectsOfType<MaterialBase>();
        // Looks for a node still standing whose config names the wanted material; a picked one
        // would give nothing.
        const auto node = std::ranges::find_if(nodes, [&](const MaterialBase* n) {
            return !n->isPicked && n->GetConfig() && n->GetConfig()->nama == kind;
        });
        ASSERT_NE(node, nodes.end()) << kind;
        const size_t before = worker.storages.size();
        // Calls the contact handler directly, so the outcome does not depend on the worker's walk
        // or on physics.
        pick->OnTriggerEnter(*(*node)->GetComponent<eng::Collider>());
        const bool same = std::string(kind) == "Wood";
        // A stone node leaves the worker's storage as it was; a wood node adds one unit.
        EXPECT_EQ(worker.storages.size(), before + (same ? 1 : 0)) << kind;
        EXPECT_TRUE(driver.LogContains(std::string("Piker mat = Wood, ") + kind));
    }
    EXPECT_EQ(worker.storages.back(), (Storage{"Wood", 1, false}));
    EXPECT_TRUE(driver.LogContains("Piker yang ambil"));

    // A wood worker keeps to wood; any other follows what the forge most needs, and keeps its
    // material when nothing is needed.
    record.hasilOlah.clear();
    // The copy below takes the first request, so the list must not be empty.
    ASSERT_FALSE(record.requestData.empty());
    RequestData copper = record.requestData.front();  // one the board shows, asking for copper
    copper.modifiedRequestItems = {{"Copper Ingot", 2, true}};
    // Leaves a single request, for 2 Copper Ingots, so copper is what the forge needs.
    record.requestData = {copper};
    worker.FindNearestMaterial();
    EXPECT_EQ(worker.materialTypeTarget, MaterialType::Wood);
    // Turns the same worker into a non-wood one. The next search moves it from Stone to Copper,
    // whereas the search before left Wood alone.
    worker.materialTypeTarget = MaterialType::Stone;
    worker.FindNearestMaterial();
    EXPECT_EQ(worker.materialTypeTarget, MaterialType::Copper);
    // With no request left nothing is needed, so the worker stays on Copper and does not fall back
    // to Stone.
    record.requestData.clear();
    worker.FindNearestMaterial();
    EXPECT_EQ(worker.materialTypeTarget, MaterialType::Copper);
}

// Each world: its crew tuned from its file, its two huts selling at levels of its own range for
// rising prices, standing off the node field with no node within 5 units, and the soldiers.
TEST(MiningWorldHelpers, EveryWorldHasItsCrewTwoHutsAndItsSoldiers) {
    struct Hut {
        const char* name;
        MaterialType material;
        int level, cost;
    };
    struct World {
        float duration, cooldown, speed;
        Hut huts[2];
    } worlds[] = {
        {12,
         6,
         3,
         {{"Wood Worker Area 1", MaterialType::Wood, 2, 100},
          {"Mine Worker Area 1", MaterialType::Stone, 4, 250}}},
        {12,
         6,
         3.5f,
         {{"Wood Worker II Area 1", MaterialType::Wood, 11, 600}, {"Foundry", MaterialType::Iron, 14, 1200}}},
        {12,
         6,
         4,
         {{"Wood Worker III Area 1", MaterialType::Wood, 21, 2000},
          {"Goldmine", MaterialType::Gold, 24, 4000}}},
    };
    for (int world = 1; world <= 3; ++world) {
        const World& expected = worlds[world - 1];
        // Built anew for each world, so no object or record carries over from the one before.
        Driver driver;
        DATA& data = driver.Spawn<DATA>("DATA");
        // Both huts are owned with an empty pool: their workers come but cannot set out on paid
        // trips.
        data.playerData.workerDatas = {{expected.huts[0].name, true, 0}, {expected.huts[1].name, true, 0}};
        data.playerData.myShop = {{"Soldier", true, 1}};
        driver.LoadScene("Gameplay " + std::to_string(world));
        // Covers the second a worker needs to come, which the workerType check below depends on.
        driver.Advance(1.5f);
        const std::string at = "world " + std::to_string(world);
        ASSERT_NE(WorkerManager::instance.get(), nullptr) << at;
        EXPECT_EQ(WorkerManager::instance->workerPrefab, "Worker") << at;
        EXPECT_FLOAT_EQ(WorkerManager::instance->durationWorker, expected.duration) << at;
        EXPECT_FLOAT_EQ(WorkerManager::instance->cooldownWorker, expected.cooldown) << at;
        EXPECT_FLOAT_EQ(WorkerManager::instance->speedWorker, expected.speed) << at;
        EXPECT_EQ(eng::FindObjectsOfType<SoldierAgent>().size(), 1u) << at;

        const auto nodes = eng::FindObjectsOfType<MaterialBase>();
        for (const Hut& hut : expected.huts) {
            GameObject* object = driver.Find(std::string("Hut ") + hut.name);
            ASSERT_NE(object, nullptr) << at << ": " << hut.name;
            const auto* building = object->GetComponent<WorkerBuilding>();
            EXPECT_EQ(building->lockedWorker->unlockLevel, hut.level) << hut.name;
            EXPECT_EQ(building->lockedWorker->unlockCost, hut.cost) << hut.name;
            EXPECT_EQ(building->workerType, hut.material) << hut.name << ": its worker came";
            const Vector3 p = object->transform().position();
            // The larger of the two axis distances measures against a square field: a hut at (21,
            // 0, 0) is outside, one at (19, 0, 19) is not, although it is farther from the origin.
            EXPECT_GT(std::max(std::abs(p.x), std::abs(p.z)), 20) << hut.name << " stands off the field";
            // Compares the hut with every node of the world, and a node exactly at the clear
            // radius fails as well.
            for (const MaterialBase* node : nodes)
                EXPECT_GT(eng::Distance(node->transform().position(), p), WorkerBuilding::kClearRadius)
                    << hut.name;
        }
    }
}
