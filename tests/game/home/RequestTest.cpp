/*
 * Runs the request board through an engine driver and compares three views of the same requests:
 * the player record in memory, the cards on screen and the save file. The fixture spawns the
 * player data and lets a test alter the record; Open then builds the board, whose start draws
 * requests into that record. Tests go on by calling GetRequest or Init, or by pressing a card, and
 * step the clock before checking what animations leave behind. Setup meant to affect the first
 * draw has to come before Open. The last test instead loads a whole world scene from a save
 * written beforehand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "LevelTable.h"
#include "TutorialDone.h"
#include "engine/assets/Prefabs.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/PauseOwner.h"
#include "engine/io/Files.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/DATA.h"
#include "game/home/CardPulse.h"
#include "game/home/RequestManager.h"
#include "game/home/StatusRequest.h"

using eng::GameObject;
using eng::testing::Driver;

namespace {

// Coins one Brick sells for, so a request for six of them is expected to pay 6 * 8 = 48.
constexpr int kBrickPrice = 8;

// Counts saves by their log line. The log keeps growing and opening the board saves too, so tests
// take a count beforehand and compare against it.
long SavesIn(const Driver& driver) {
    return std::ranges::count_if(
        driver.log(), [](const eng::LogLine& line) { return line.text.starts_with("Save success"); });
}

// Parses the file on disk rather than the record in memory, so a comparison with it fails when a
// change was made but not saved.
eng::Json SavedRecord() {
    return eng::Json::parse(eng::Files::Read(DATA::SavePath()).value());
}

// A mining world's request board over a fresh record: world 1, level 1, no products.
struct Board : ::testing::Test {
    // The order of these members matters: data is spawned through driver and record refers into
    // data, so each must be constructed after the one it uses.
    Driver driver;
    DATA& data = driver.Spawn<DATA>("DATA");
    PlayerData& record = data.playerData;
    // Null until Open has built the board; StartDrawsByWorldLevelAndPickaxe uses that to tell its
    // first case from the later ones.
    RequestManager* board = nullptr;

    Board() {
        record.playerWorld = 1;
        record.level = 1;
    }

    // Replaces the whole weapon list with a single pickaxe. The number in the name is one above
    // the mining power, so power 8 is "9_Pickaxe".
    void Equip(int miningPower) {
        record.myWeapons = {{std::to_string(miningPower + 1) + "_Pickaxe", true, true, true}};
    }
    // Sets the amount instead of adding to it: the old entry goes first, so a product has one
    // entry at most, and an amount of zero or less leaves it with none.
    void Stock(const std::string& product, int amount) {
        std::erase_if(record.hasilOlah, [&](const Storage& s) { return s.materialSO == product; });
        if (amount > 0) record.hasilOlah.push_back({product, amount, true});
    }

    // Places the board under a canvas with the HUD, as the mining worlds do, and starts it.
    void Open() {
        driver.Build([&] {
            auto& canvas = driver.Spawn("Canvas");
            canvas.AddComponent<eng::Canvas>();
            eng::Instantiate("HUD", &canvas.transform());
            GameObject* root = eng::Instantiate("Request Board", &canvas.transform());
            // CardPath looks cards up under this name, so the two must change together.
            root->SetName("RequestBoard");
            board = root->GetComponent<RequestManager>();
        });
        driver.Step();
    }

    static std::string CardPath(const std::string& id) { return "Canvas/RequestBoard/Content/" + id; }
    GameObject* Card(const std::string& id) const { return driver.Find(CardPath(id)); }
    // An empty part gives the card's Parent object itself, which carries the button, the
    // StatusRequest and the CardPulse.
    GameObject& Part(const std::string& id, const std::string& part) const {
        GameObject* found = driver.Find(CardPath(id) + "/Parent" + (part.empty() ? "" : "/" + part));
        EXPECT_NE(found, nullptr) << id << " " << part;
        return *found;
    }
    // A missing label comes back as readable text, so the caller's comparison fails with a message
    // instead of dereferencing null.
    std::string RowText(const std::string& id, const std::string& product) const {
        auto* text = Part(id, "GroupStorageRequired/" + product + "/txtValue").GetComponent<eng::Text>();
        return text ? text->text : "(no label)";
    }
    // A drawn request holds just its ID and scaled amounts; its level has to be looked up in the
    // definition.
    int Level(const RequestData& request) const { return board->FindDefinition(request.ID)->level; }
    // Whether every item is the definition's base amount scaled for level argument n.
    bool ScaledFor(const RequestData& request, int n) const {
        // Items are compared pairwise, so a draw must keep the definition's item order. The world
        // is read from the record now, which means it must not have changed since the draw.
        const auto& base = board->FindDefinition(request.ID)->requestItem;
        if (base.size() != request.modifiedRequestItems.size()) return false;
        return std::ranges::equal(
            base, request.modifiedRequestItems, [&](const Storage& b, const Storage& r) {
                return b.materialSO == r.materialSO && r.isHasilOlah &&
                       r.amount == RequestManager::ScaledAmount(b.amount, n, record.playerWorld);
            });
    }
};

// Exact results are pinned because another float width or rounding mode can shift an amount by
// one. The world counts as well as n: a base of 5 at n = 0 becomes 10 in world 1 and 13 in world
// 3.
TEST(RequestAmount, ScalesInSinglePrecisionAndRoundsHalvesToEven) {
    struct Case {
        int base, n, world, amount;
    } cases[] = {
        {5, 0, 1, 10},
        {5, 0, 3, 13},
        {150, 1, 1, 340},
        {4, 8, 1, 31},
        {50, 1, 1, 114},
        {1, 0, 2, 2},
        {2, 0, 3, 5},
        {3, 1, 1, 7},
        {5, 200, 3, std::numeric_limits<int>::max()},  // beyond an int: the need stays at the largest
    };
    for (auto [base, n, world, amount] : cases)
        EXPECT_EQ(RequestManager::ScaledAmount(base, n, world), amount)
            << "a=" << base << " n=" << n << " w=" << world;
}

TEST_F(Board, StartDrawsByWorldLevelAndPickaxe) {
    // In world 1 the current draw's level is min(level - 1, 7), so level 9 gives 7. Later worlds
    // use level - 10 * world + 9, raised to 0 if negative: world 3 at level 40 gives 19. The limit
    // for under-level draws follows the pickaxe in the same way, 20 - 8 * 3 + 8 = 4, and those
    // draws scale by the player's level minus one, hence 39.
    struct Case {
        int world, level, power;
        int firstLevel, firstN;  // the current-level draw
        bool allCurrent;         // every draw is a current-level draw
        int underMax, underN;    // otherwise the under-level draws
    } cases[] = {
        {1, 1, 1, 0, 0, false, 1, 0},   // a new player: twice the base amounts
        {1, 9, 3, 7, 9, false, 3, 8},   // level 8 and up scales by the player's level
        {2, 10, 8, 0, 10, true, 0, 0},  // request level -1: all four from level 0
        {3, 40, 20, 19, 40, false, 4, 39},
    };
    for (const Case& c : cases) {
        // The board tops up to four, so leftovers from the previous case would keep the new world
        // and level from being drawn for.
        record.requestData.clear();
        record.playerWorld = c.world;
        record.level = c.level;
        Equip(c.power);
        if (board)
            board->GetRequest(4);
        else
            Open();  // the board's start draws
        const auto& open = board->CurrentRequest();
        ASSERT_EQ(open.size(), 4u) << "world " << c.world;
        std::set<std::string> ids;
        for (size_t i = 0; i < open.size(); ++i) {
            ids.insert(open[i].ID);
            // The first slot is the current-level draw; the other three are under-level draws
            // unless the case says otherwise.
            const bool current = i == 0 || c.allCurrent;
            if (current)
                EXPECT_EQ(Level(open[i]), c.firstLevel) << open[i].ID << " world " << c.world;
            else
                EXPECT_LE(Level(open[i]), c.underMax) << open[i].ID << " world " << c.world;
            EXPECT_TRUE(ScaledFor(open[i], current ? c.firstN : c.underN))
                << open[i].ID << " world " << c.world;
            EXPECT_FALSE(open[i].isOriginal);
        }
        EXPECT_EQ(ids.size(), 4u) << "no request is open twice";
        EXPECT_EQ(SavedRecord()["requestData"], eng::Json(record.requestData)) << "world " << c.world;
        EXPECT_TRUE(driver.LogContains("request current level : " + open[0].ID));
    }
}

TEST_F(Board, NeverHoldsMoreThanItsCap) {
    record.requestData = {{"Brick Pile", false, {{"Brick", 6, true}}},
                          {"Brick Wall", false, {{"Brick", 8, true}}},
                          {"Copper Pots", false, {{"Copper Ingot", 4, true}}}};
    Open();
    EXPECT_EQ(board->CurrentRequest().size(), 4u) << "the start tops the board up to four, not seven";

    // Counted after Open, since the start's own draw has already saved once.
    const long saves = SavesIn(driver);
    board->GetRequest(4);
    board->GetRequest(1);
    EXPECT_EQ(board->CurrentRequest().size(), 4u);
    EXPECT_EQ(SavesIn(driver), saves) << "a full board draws nothing and saves nothing";
}

// With no free candidate left, a refill that retried until it found one would not return. Both
// ways of running out are covered: candidates that are already open, and an empty catalogue.
TEST_F(Board, RefillEndsWhenNoCandidateIsFree) {
    Open();
    ASSERT_EQ(board->CurrentRequest().size(), 4u);
    struct Case {
        const char* name;
        bool keepOpenOnes;  // the catalogue holds only the requests still open; else it is empty
        int count;
    } cases[] = {{"every candidate already open", true, 4}, {"no candidate at all", false, 1}};
    for (auto [name, keepOpenOnes, count] : cases) {
        // Two slots must be free, because a full board returns before drawing and would not reach
        // the search for a candidate.
        record.requestData.resize(2);
        board->requests.clear();
        if (keepOpenOnes)
            for (const RequestData& open : record.requestData)
                board->requests.push_back(eng::Resources::Load<RequestKingSO>("RequestKing/" + open.ID));
        const auto before = record.requestData;
        const long saves = SavesIn(driver);
        board->GetRequest(count);
        EXPECT_EQ(record.requestData, before) << name;
        EXPECT_EQ(SavesIn(driver), saves + 1) << name << ": the draw still saves";
    }
}

// A saved request the catalogue cannot resolve stays in the record as it is, for an install whose
// catalogue has it again: the board neither shows it nor counts it against its four.
TEST_F(Board, SavedRequestsTheCatalogueCannotResolveStayInTheRecordUnshown) {
    // Each entry fails differently: an ID without a definition, one unknown product beside a valid
    // one, and an empty item list. A single bad item is enough to hold back the whole request.
    const std::vector<RequestData> held = {
        {"../../../PlayerData", false, {{"Brick", 1, true}}},
        {"Brick Pile", false, {{"/etc/passwd", 2, true}, {"Brick", 6, true}}},
        {"Brick Wall", false, {}}};
    record.requestData = held;
    Equip(3);  // enough free candidates for four draws beside the held ids
    Open();
    EXPECT_TRUE(driver.LogContains(
        "request '../../../PlayerData' is not in the catalogue; kept in the save, not shown"));
    EXPECT_TRUE(driver.LogContains(
        "request 'Brick Pile' asks for '/etc/passwd', which is no product; kept in the save, not shown"));
    EXPECT_TRUE(driver.LogContains("request 'Brick Wall' asks for nothing; kept in the save, not shown"));
    // The unresolved names must be settled by the board's own messages, without the asset loader
    // reporting them as refused or missing paths.
    EXPECT_FALSE(driver.LogContains("asset path refused"));
    EXPECT_FALSE(driver.LogContains("asset not found"));

    const auto open = board->CurrentRequest();
    ASSERT_EQ(open.size(), 4u) << "held requests do not count against the board's four";
    for (const RequestData& shown : open) {
        EXPECT_NE(Card(shown.ID), nullptr) << shown.ID;
        EXPECT_TRUE(std::ranges::none_of(held, [&](const RequestData& h) { return h.ID == shown.ID; }))
            << shown.ID << ": an id held in the record is not drawn again";
    }
    // Three held entries plus four drawn ones. CurrentRequest leaves the held ones out, so its
    // size and the record's differ here.
    ASSERT_EQ(record.requestData.size(), 7u);
    EXPECT_EQ(std::vector<RequestData>(record.requestData.begin(), record.requestData.begin() + 3), held)
        << "kept unchanged, in place";
    EXPECT_EQ(SavedRecord()["requestData"], eng::Json(record.requestData)) << "and saved as they are";
}

TEST_F(Board, CardShowsStockAgainstNeeds) {
    record.requestData = {{"Brick Oven", false, {{"Brick", 6, true}, {"Copper Ingot", 2, true}}}};
    Stock("Brick", 3);
    Open();
    // Both references are read again after Init below, so the test relies on a refresh keeping the
    // card's components and replacing its rows.
    auto& status = *Part("Brick Oven", "").GetComponent<StatusRequest>();
    auto& pulse = *Part("Brick Oven", "").GetComponent<CardPulse>();
    EXPECT_EQ(RowText("Brick Oven", "Brick"), "3/6");
    EXPECT_EQ(RowText("Brick Oven", "Copper Ingot"), "0/2") << "no stock entry counts as none";
    EXPECT_FALSE(Part("Brick Oven", "GroupStorageRequired/Brick/checkList").activeSelf());
    EXPECT_TRUE(Part("Brick Oven", "Panel_1").activeSelf());
    EXPECT_FALSE(Part("Brick Oven", "Panel_2").activeSelf());
    EXPECT_FALSE(status.isCanClaim);
    // The reward label shows the sell value of the requested products: 6 * 8 + 2 * 16 = 80.
    EXPECT_EQ(Part("Brick Oven", "Reward/PrefabStorage/txtValue").GetComponent<eng::Text>()->text,
              std::to_string(6 * kBrickPrice + 2 * 16));
    driver.PressButton(CardPath("Brick Oven") + "/Parent");
    EXPECT_EQ(record.currency.coin, 0) << "pressing a card that cannot be claimed does nothing";

    Stock("Brick", 6);
    Stock("Copper Ingot", 2);
    board->Init(false);  // what a product pick-up does
    driver.Step();       // the old rows go at the end of the frame
    EXPECT_EQ(RowText("Brick Oven", "Brick"), "6/6");
    EXPECT_TRUE(Part("Brick Oven", "GroupStorageRequired/Brick/checkList").activeSelf());
    EXPECT_FALSE(Part("Brick Oven", "Panel_1").activeSelf());
    EXPECT_TRUE(Part("Brick Oven", "Panel_2").activeSelf());
    EXPECT_TRUE(status.isCanClaim);
    EXPECT_TRUE(pulse.IsPlaying());
}

TEST_F(Board, EachItemNamesItsProductBesideItsPicture) {
    record.requestData = {{"Brick Oven", false, {{"Brick", 6, true}, {"Copper Ingot", 2, true}}}};
    Open();
    struct Case {
        const char* product;
        const char* picture;
    } cases[] = {{"Brick", "icon_brick"}, {"Copper Ingot", "icon_copper_ingot"}};
    for (const Case& c : cases) {
        // Rows are named after their product, which is how a test finds one.
        const std::string row = "GroupStorageRequired/" + std::string(c.product);
        EXPECT_EQ(Part("Brick Oven", row + "/txtName").GetComponent<eng::Text>()->text, c.product);
        EXPECT_EQ(Part("Brick Oven", row + "/Image").GetComponent<eng::Image>()->sprite, c.picture);
    }
}

TEST_F(Board, ClaimPaysExactlyItsRewardsOnceAndSaves) {
    // Its coin entry says 10: the coins paid are the products' sell value instead.
    record.requestData = {{"Brick Pile", false, {{"Brick", 6, true}}}};
    Stock("Brick", 6);
    Stock("Iron Ingot", 1);
    Equip(1);
    Open();
    // In world 1 both draw limits stop at 7, so level 99 puts this definition out of reach of
    // either kind of draw.
    board->FindDefinition("Brick Pile")->level = 99;  // so that the replacement is another request
    driver.Step();

    ASSERT_TRUE(driver.PressButton(CardPath("Brick Pile") + "/Parent"));
    EXPECT_FALSE(driver.PressButton(CardPath("Brick Pile") + "/Parent"))
        << "every card is locked during a claim";
    // Payment, stock, statistics and the save are checked before the clock moves: they must be
    // complete on the press itself, not when the card's animation ends.
    const int coins = 6 * kBrickPrice;
    EXPECT_EQ(record.currency.coin, coins);
    EXPECT_EQ(record.currency.gem, 1);
    EXPECT_EQ(record.exp, 1) << "experience is the reward value plus world - 1";
    EXPECT_EQ(record.hasilOlah, (std::vector<Storage>{{"Iron Ingot", 1, true}}))
        << "an emptied stock entry goes";
    EXPECT_EQ(record.lifetimeStats.completeRequestCount, 1);
    EXPECT_FALSE(board->CheckRequestData({"Brick Pile", false, {}}));
    EXPECT_EQ(record.requestData.size(), 4u) << "a replacement is drawn";

    eng::Json saved = SavedRecord();
    EXPECT_EQ(saved["currency"]["coin"], coins);
    EXPECT_EQ(saved["requestData"], eng::Json(record.requestData));

    // The card leaves over time. Coins and count are checked again afterwards to show that the end
    // of the animation does not pay a second time.
    driver.Advance(1);
    EXPECT_EQ(Card("Brick Pile"), nullptr) << "the claimed card is gone";
    for (const RequestData& open : record.requestData) EXPECT_NE(Card(open.ID), nullptr) << open.ID;
    EXPECT_EQ(record.currency.coin, coins);
    EXPECT_EQ(record.lifetimeStats.completeRequestCount, 1);
    EXPECT_EQ(SavedRecord()["lifetimeStats"]["completeRequestCount"], 1);
}

TEST_F(Board, ClaimPaysExperienceOfItsRewardPlusTheWorldsOffset) {
    // A finished level could change the experience under test. With 100 needed per level, the
    // largest payment here, 5 + 3 - 1 = 7, stays well below it.
    UseLevelTable(std::vector<int>(40, 100));  // no claim here finishes a level
    data.CalculateNextExp();
    Open();
    board->FindDefinition("Brick Pile")->reward = {{RewardType::Exp, "exp", 5}};
    struct Case {
        int world, level, exp;
    } cases[] = {{1, 1, 5}, {2, 10, 6}, {3, 20, 7}};
    for (auto [world, level, exp] : cases) {
        record.playerWorld = world;
        record.level = level;
        record.exp = 0;
        // Overwrites the replacements drawn by the previous claim, so each case starts with this
        // one request and exactly the stock it needs.
        record.requestData = {{"Brick Pile", false, {{"Brick", 6, true}}}};
        Stock("Brick", 6);
        board->Init(false);
        driver.Step();
        ASSERT_TRUE(driver.PressButton(CardPath("Brick Pile") + "/Parent")) << "world " << world;
        EXPECT_EQ(record.exp, exp) << "world " << world;
        // Cards are locked during a claim, so it has to finish before the next case can press one.
        driver.Advance(1);
    }
}

TEST_F(Board, CardsSlideInOneAfterAnother) {
    Open();
    const auto open = board->CurrentRequest();
    ASSERT_EQ(open.size(), 4u);
    auto offset = [&](size_t i) {
        return Part(open[i].ID, "").GetComponent<eng::RectTransform>()->anchoredPosition.x;
    };
    // At 0.6 s the first card has arrived while the fourth is still within its wait; by 1.6 s in
    // total they have all reached x = 0.
    driver.Advance(0.6f);
    EXPECT_FLOAT_EQ(offset(0), 0);
    EXPECT_GT(offset(3), 0) << "the last card waits 900 ms before it moves";
    driver.Advance(1);
    for (size_t i = 0; i < open.size(); ++i) EXPECT_FLOAT_EQ(offset(i), 0) << open[i].ID;
    EXPECT_EQ(board->indexRequestYangDiremove, 3);
}

// A panel that pauses the world as it opens (the tutorial's welcome) leaves the board whole.
TEST_F(Board, CardsSlideInWhileThePlayIsPaused) {
    auto& panel = driver.Spawn("Panel").AddComponent<eng::Component>();
    // Requested before Open, so the slide begins under the pause. The 1.6 s allowed below equals
    // the unpaused test's total, so the pause may not delay the cards.
    eng::PauseOwner::Request(panel, 0);
    Open();
    const auto open = board->CurrentRequest();
    ASSERT_EQ(open.size(), 4u);
    driver.Advance(1.6f);
    for (const RequestData& request : open)
        EXPECT_FLOAT_EQ(Part(request.ID, "").GetComponent<eng::RectTransform>()->anchoredPosition.x, 0)
            << request.ID;
    eng::PauseOwner::Release(panel);
}

}  // namespace

namespace {

// A save from an older catalogue may hold a request the world's field cannot supply.
TEST(RequestBoardInWorld, ASavedRequestItsWorldCannotMakeIsReplacedByAFreshDraw) {
    Driver driver;
    // Written before DATA is spawned, so that the record is loaded from this file.
    eng::Files::WriteAtomic(DATA::SavePath(), R"({"level":3,"playerWorld":1,"requestData":[
        {"ID":"Armory","isOriginal":false,"modifiedRequestItems":[{"materialSO":"Titanium Ingot","amount":2,"isHasilOlah":true}]},
        {"ID":"Brick Pile","isOriginal":false,"modifiedRequestItems":[{"materialSO":"Brick","amount":3,"isHasilOlah":true}]}]})");
    DATA& data = driver.Spawn<DATA>("DATA");
    FinishTutorial(data.playerData);
    // The real scene is needed because what a world can make depends on its field, and the Board
    // fixture places none.
    driver.LoadScene("Gameplay 1");
    driver.Step();

    EXPECT_TRUE(driver.LogContains(
        "request 'Armory' asks for 'Titanium Ingot', which this world cannot make; replaced"));
    const auto& open = data.playerData.requestData;
    ASSERT_EQ(open.size(), 4u) << "the start's draw fills the board again";
    // Armory is dropped rather than held, so Brick Pile moves up to the front. It keeps its saved
    // amount of 3 instead of being scaled again, and three new draws follow it.
    EXPECT_EQ(open[0], (RequestData{"Brick Pile", false, {{"Brick", 3, true}}})) << "a makeable one stays";
    EXPECT_TRUE(std::ranges::none_of(open, [](const RequestData& r) { return r.ID == "Armory"; }));
    EXPECT_EQ(SavedRecord()["requestData"], eng::Json(open));
}

}  // namespace
