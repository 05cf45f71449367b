/*
 * Runs the home scene under a test Driver and checks the trader: which daily deals it draws, what
 * its rows show and what a purchase does to the record and the save file. Two tests start the home
 * themselves, because the draw happens during that start; the others use a fixture that opens the
 * trader and puts chosen deals in the record. A purchase goes from a row's Buy to a confirmation,
 * and its results are read from DATA::d, the saved JSON and the rows. Rows are rebuilt after a
 * purchase, so they must be looked up again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "SoundPlayer.h"
#include "engine/assets/Json.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/io/Files.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/config/DailyTraderSO.h"
#include "game/core/DATA.h"
#include "game/meta/TraderManager.h"

using eng::testing::Driver;
using Hollowick::TraderManager;

namespace {

// A purchase takes two presses: the row's Buy, then this OK. Refusals appear in the sibling Popup,
// where kNoticeText points.
constexpr const char* kConfirmOk = "Canvas/Notice/PopupConfirmRefund/Button_Ok";
constexpr const char* kNoticeText = "Canvas/Notice/Popup/Text_Info";

// Goes through DATA::d on every call, so DATA must be spawned first and the reference must not be
// kept across a Restart.
PlayerData& Record() {
    return DATA::d->playerData;
}

// Reads the file anew on every call, so it shows what was written and not what is in memory. If
// the read gives no value, an empty object is parsed.
eng::Json Saved() {
    return eng::Json::parse(eng::Files::Read(DATA::SavePath()).value_or("{}"));
}

int DrawLines(const Driver& driver) {
    return static_cast<int>(std::ranges::count_if(
        driver.log(), [](const eng::LogLine& line) { return line.text.starts_with("berpakali sih : "); }));
}

// Looks at the child's own active flag, not its parents'. A missing path counts as not shown.
bool Shown(const eng::GameObject& row, std::string_view path) {
    eng::Transform* child = row.transform().Find(path);
    return child && child->gameObject().activeSelf();
}

// The cost comes first, then the payout: Deal("x", 20, keys, 500, darkness) costs 20 keys and pays
// 500 darkness.
DailyBigDeal Deal(std::string id, int price, TypePrice pay, int value, TypePrice get) {
    return {.id = std::move(id), .price = price, .typePrice = pay, .value = value, .typeValue = get};
}

// The daily deals are drawn before this returns, so whatever is to influence the draw must be set
// up before the call.
void StartHome(Driver& driver) {
    driver.Spawn<DATA>("DATA");
    driver.Build([&] { SpawnSoundPlayer(driver); });
    driver.LoadScene("MainWithUI");
    driver.Step();
}

// The home with the trader open on deals the test sets.
class TraderTest : public ::testing::Test {
protected:
    void SetUp() override {
        StartHome(driver);
        trader = TraderManager::instance.get();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests use trader
        // without checking it.
        ASSERT_NE(trader, nullptr);
        trader->OpenTrader(true);
        driver.Advance(0.25f);
    }

    // The rows are built from the record, so the deals must be stored before Init runs.
    void Offer(std::vector<DailyBigDeal> deals) {
        Record().dailyDiskon = std::move(deals);
        trader->Init();
        driver.Step();
    }

    // Presses the deal's Buy and confirms.
    void BuyDeal(int index) {
        // A failed ASSERT leaves only this helper; the calling test still goes on to its own
        // checks.
        eng::GameObject* row = trader->RowOf({TraderManager::Source::discount, index});
        ASSERT_NE(row, nullptr);
        ASSERT_TRUE(row->transform().Find("Buy")->gameObject().GetComponent<eng::Button>()->Click());
        ASSERT_TRUE(driver.PressButton(kConfirmOk));
        driver.Step(2);
    }

    std::string Notice() const { return driver.Find(kNoticeText)->GetComponent<eng::Text>()->text; }

    Driver driver;
    TraderManager* trader = nullptr;
};

}  // namespace

TEST(TraderDraw, ANewRecordDrawsThreeDifferentDealsOnceAndKeepsThemAcrossALaunch) {
    Driver driver;
    StartHome(driver);
    // A copy, because the values of the first launch are compared with the record loaded after the
    // restart.
    const std::vector<DailyBigDeal> drawn = DATA::d->playerData.dailyDiskon;
    ASSERT_EQ(drawn.size(), 3u);
    std::set<std::string> ids;
    for (const DailyBigDeal& deal : drawn) ids.insert(deal.id);
    EXPECT_EQ(ids.size(), 3u);
    EXPECT_EQ(DrawLines(driver), 3);
    EXPECT_TRUE(DATA::d->playerData.setupDiscount);
    EXPECT_EQ(Saved()["dailyDiskon"].size(), 3u);
    EXPECT_EQ(Saved()["setupDiscount"], true);
    for (int i = 0; i < 3; ++i) {
        eng::GameObject* row = TraderManager::instance->RowOf({TraderManager::Source::discount, i});
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(Shown(*row, "Discount"));
        EXPECT_EQ(row->transform().Find("Buy/reward/value")->gameObject().GetComponent<eng::Text>()->text,
                  std::to_string(drawn[i].price));
    }

    // The log carries over the restart, so drawing three deals again would raise the count from 3
    // to 6.
    driver.Restart();
    StartHome(driver);
    EXPECT_EQ(DATA::d->playerData.dailyDiskon, drawn) << "nothing redraws them";
    EXPECT_EQ(DrawLines(driver), 3) << "no draw since";
}

TEST(TraderDraw, ACatalogueOfTwoDealsOffersBoth) {
    Driver driver;
    // The trader has to see this same loaded asset for the change to count, and the cut must come
    // before StartHome, where the draw happens.
    auto catalogue = eng::Resources::Load<DailyTraderSO>("Trader/Daily");
    ASSERT_NE(catalogue, nullptr);
    ASSERT_GE(catalogue->dailyBigDealList.size(), 8u) << "the authored catalogue";
    catalogue->dailyBigDealList.resize(2);
    StartHome(driver);
    const PlayerData& record = DATA::d->playerData;
    ASSERT_EQ(record.dailyDiskon.size(), 2u);
    EXPECT_NE(record.dailyDiskon[0].id, record.dailyDiskon[1].id);
    EXPECT_TRUE(record.setupDiscount);
    EXPECT_EQ(Saved()["dailyDiskon"].size(), 2u);
    EXPECT_TRUE(driver.LogContains("Trader/Daily holds 2 deals"));
}

TEST_F(TraderTest, RowsNameThePayoutAndThePrice) {
    Offer({Deal("a", 50, TypePrice::keys, 50, TypePrice::goldSoul),
           Deal("b", 7, TypePrice::goldSoul, 900, TypePrice::darkness)});
    eng::GameObject& row = *trader->RowOf({TraderManager::Source::discount, 0});
    auto text = [](eng::GameObject& r, const char* path) {
        return r.transform().Find(path)->gameObject().GetComponent<eng::Text>()->text;
    };
    auto sprite = [](eng::GameObject& r, const char* path) {
        return r.transform().Find(path)->gameObject().GetComponent<eng::Image>()->sprite;
    };
    EXPECT_EQ(text(row, "txtTitle"), "Gold 50x");
    // Icon shows what is paid out, while Buy/reward shows the currency of the price, despite its
    // name.
    EXPECT_EQ(sprite(row, "Icon"), "goldSoul");
    EXPECT_EQ(sprite(row, "Buy/reward"), "keys");
    eng::GameObject& other = *trader->RowOf({TraderManager::Source::discount, 1});
    EXPECT_EQ(text(other, "txtTitle"), "Darkness 900x");
    EXPECT_EQ(sprite(other, "Buy/reward"), "goldSoul");
    ASSERT_NE(trader->RowOf({TraderManager::Source::keys, 0}), nullptr) << "the regular offers";
    // Only the first five characters are compared, because the amount comes from the authored
    // offers.
    EXPECT_EQ(text(*trader->RowOf({TraderManager::Source::keys, 0}), "txtTitle").substr(0, 5), "Keys ");
}

TEST_F(TraderTest, AShortPurseShowsItsNoticeAndChangesNothing) {
    struct Case {
        TypePrice pay;
        const char* notice;
    } cases[] = {{TypePrice::keys, "Your keys is not enough!"},
                 {TypePrice::darkness, "Your darkness is not enough!"},
                 {TypePrice::goldSoul, "Your gold soul is not enough!"}};
    for (const Case& c : cases) {
        // With 99 of each currency against a price of 100, every case is one short, so the
        // currency charged alone decides the notice.
        Record().currency = {.coin = 99, .gem = 99, .goldSoul = 99};
        Offer({Deal("d", 100, c.pay, 5, TypePrice::darkness)});
        BuyDeal(0);
        EXPECT_EQ(Notice(), c.notice);
        EXPECT_EQ(Record().currency, (Currency{.coin = 99, .gem = 99, .goldSoul = 99})) << c.notice;
        EXPECT_FALSE(Record().dailyDiskon[0].isBuyyed);
        ASSERT_NE(trader->RowOf({TraderManager::Source::discount, 0}), nullptr) << "rebuilt";
    }
}

TEST_F(TraderTest, ABuyPaysThePriceCreditsThePayoutSavesAndMarksTheRow) {
    Record().currency = {.coin = 1, .gem = 25};
    Offer({Deal("x", 20, TypePrice::keys, 500, TypePrice::darkness)});
    BuyDeal(0);
    // Keys are held in gem and darkness in coin: 25 - 20 leaves 5, and 1 + 500 gives 501.
    EXPECT_EQ(Record().currency.gem, 5);
    EXPECT_EQ(Record().currency.coin, 501);
    const eng::Json saved = Saved();
    EXPECT_EQ(saved["currency"]["gem"], 5);
    EXPECT_EQ(saved["currency"]["coin"], 501);
    EXPECT_EQ(saved["dailyDiskon"][0]["isBuyyed"], true);
    eng::GameObject& row = *trader->RowOf({TraderManager::Source::discount, 0});
    EXPECT_FALSE(Shown(row, "Buy"));
    EXPECT_TRUE(Shown(row, "AlreadyBuy"));
    EXPECT_TRUE(Shown(row, "CheckList"));
}

TEST_F(TraderTest, ADealIsPaidOnceEvenWhenConfirmedTwice) {
    Record().currency = {.gem = 100};
    Offer({Deal("x", 20, TypePrice::keys, 500, TypePrice::darkness)});
    eng::GameObject& row = *trader->RowOf({TraderManager::Source::discount, 0});
    // BuyUp picks the deal and each Buy stands for one confirmation. The 100 keys could pay the
    // price twice, so a second sale would show as 60 keys and 1000 darkness.
    trader->BuyUp({TraderManager::Source::discount, 0}, row);
    trader->Buy();
    trader->Buy();
    driver.Step();
    EXPECT_EQ(Record().currency.gem, 80);
    EXPECT_EQ(Record().currency.coin, 500);
}

TEST_F(TraderTest, ARegularOfferSellsOncePerConfirmation) {
    ASSERT_FALSE(trader->penjualanKeys.empty());
    const DailyBigDeal offer = trader->penjualanKeys[0];
    // Twice the price, so the second Buy fails for want of a new BuyUp and not for want of coins.
    Record().currency = {.coin = offer.price * 2};
    trader->BuyUp({TraderManager::Source::keys, 0}, *trader->RowOf({TraderManager::Source::keys, 0}));
    trader->Buy();
    trader->Buy();
    driver.Step(2);
    EXPECT_EQ(Record().currency.coin, offer.price);
    EXPECT_EQ(Record().currency.gem, offer.value);
}

TEST_F(TraderTest, APayoutOfNoneTakesThePriceAndPaysNothing) {
    Record().currency = {.coin = 300};
    Offer({Deal("n", 120, TypePrice::darkness, 50, TypePrice::none)});
    BuyDeal(0);
    // coinSpent runs negative: paying 120 out of 300 leaves 180 and records -120. Comparing the
    // whole Currency also shows that no other balance gained the 50.
    EXPECT_EQ(Record().currency, (Currency{.coin = 180, .coinSpent = -120}));
}

TEST_F(TraderTest, RegularOffersSellAgainAndAgain) {
    ASSERT_FALSE(trader->penjualanKeys.empty());
    const DailyBigDeal offer = trader->penjualanKeys[0];
    Record().currency = {.coin = offer.price * 2, .gem = 0};
    for (int i = 0; i < 2; ++i) {
        // Looked up inside the loop because the first purchase rebuilds the rows. Unlike a daily
        // deal, the offer keeps its Buy button.
        eng::GameObject& row = *trader->RowOf({TraderManager::Source::keys, 0});
        ASSERT_TRUE(row.transform().Find("Buy")->gameObject().GetComponent<eng::Button>()->Click());
        ASSERT_TRUE(driver.PressButton(kConfirmOk));
        driver.Step(2);
    }
    EXPECT_EQ(Record().currency.coin, 0);
    EXPECT_EQ(Record().currency.gem, offer.value * 2);
}

TEST_F(TraderTest, AfterAPurchaseTheListScrollsToTheRebuiltRow) {
    Record().currency = {.coin = 1000, .gem = 1000, .goldSoul = 1000};
    ASSERT_GE(trader->penjualanGoldSoul.size(), 3u);
    eng::GameObject* old = trader->RowOf({TraderManager::Source::goldSoul, 2});
    ASSERT_NE(old, nullptr);
    ASSERT_TRUE(old->transform().Find("Buy")->gameObject().GetComponent<eng::Button>()->Click());
    ASSERT_TRUE(driver.PressButton(kConfirmOk));
    driver.Step(2);
    eng::GameObject* rebuilt = trader->RowOf({TraderManager::Source::goldSoul, 2});
    ASSERT_NE(rebuilt, nullptr);
    // old serves only as an address here; it must not be dereferenced once the list has been
    // rebuilt.
    EXPECT_NE(rebuilt, old);
    EXPECT_EQ(trader->target.get(), rebuilt);
    // The content moves up by the new row's depth in it: under the column's 36-pixel heading, two
    // rows of 84 with 6 between them.
    const auto& content = *trader->contentPanel->GetComponent<eng::RectTransform>();
    // Row 2 has two rows above it, so the expected offset is 36 + 2 * 90 = 216.
    EXPECT_FLOAT_EQ(content.anchoredPosition.y, 36 + 2 * (84 + 6));
}
