/*
 * Buys talents in a loaded world through the shop's own cards and checks price, record, save file,
 * card text and the effect on the player or soldiers. The fixture opens the shop on the real
 * catalogue; BuyNextLevel then sets the exact price as the balance, presses the card's button and
 * steps a frame. A purchase replaces the card, so cards are looked up again by name instead of
 * being kept. The record behind DATA::d holds levels and coins and is shared by the tests, the
 * shop and the player's stats.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "SoundPlayer.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Json.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/io/Files.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/TolvaneEngine/Scripts/Actors/TolvaneMover.h"
#include "game/combat/HealthSystem.h"
#include "game/combat/RES.h"
#include "game/config/ShopSO.h"
#include "game/core/DATA.h"
#include "game/home/IEscortSoldiers.h"
#include "game/home/SoldierAgent.h"
#include "game/home/SoldierManager.h"
#include "game/meta/ShopManager.h"

using eng::testing::Driver;

namespace {

PlayerData& Record() {
    return DATA::d->playerData;
}

eng::Json Saved() {
    return eng::Json::parse(eng::Files::Read(DATA::SavePath()).value_or("{}"));
}

// Returns -1 for a talent without a saved record, which keeps it apart from one saved at level 0.
int SavedLevel(std::string_view talent) {
    // The parsed document needs an owner for the whole loop, since the entries are read from
    // inside it.
    const eng::Json saved = Saved();
    for (const auto& entry : saved["myShop"])
        if (entry["ID"] == std::string(talent)) return entry["CurrentLevel"].get<int>();
    return -1;
}

// The path is relative to the card. A missing child or label gives a text naming the path, so the
// comparison fails readably.
std::string TextOf(eng::GameObject& card, std::string_view path) {
    eng::Transform* child = card.transform().Find(path);
    auto* label = child ? child->gameObject().GetComponent<eng::Text>() : nullptr;
    return label ? label->text : "(no label at " + std::string(path) + ")";
}

// A missing child counts as not shown. Only the child's own switch is read, not those of its
// parents.
bool Shown(eng::GameObject& card, std::string_view path) {
    eng::Transform* child = card.transform().Find(path);
    return child && child->gameObject().activeSelf();
}

// Counts the respawns the shop asks for, standing in for the escort soldiers.
class SoldierCounter : public eng::Component, public IEscortSoldiers {
public:
    // Reads the level at the moment of the call, so it also shows that the shop raises the level
    // before it asks for a respawn.
    void Inisiasi() override {
        ++respawns;
        soldiers = DATA::d->FindMyShop("Soldier")->CurrentLevel;
    }
    int respawns = 0;
    int soldiers = 0;
};

// "Gameplay 1" with its shop started on the real catalogue.
class TalentShopTest : public ::testing::Test {
protected:
    // The record has to exist before the scene loads. The shop is then opened and given a quarter
    // of a second, so that its cards stand ready and can be pressed.
    void SetUp() override {
        driver.Spawn<DATA>("DATA");
        driver.Build([&] { SpawnSoundPlayer(driver); });
        driver.LoadScene("Gameplay 1");
        driver.Step();
        shop = eng::FindObjectOfType<ShopManager>();
        ASSERT_NE(shop, nullptr);
        shop->OpenShop(true);
        driver.Advance(0.25f);
    }

    // The live card of a talent (the cards a purchase replaced are switched off).
    eng::GameObject* Card(std::string_view talent) const {
        for (eng::Transform* card : shop->content->transform().children()) {
            if (!card->gameObject().activeSelf()) continue;
            if (TextOf(card->gameObject(), "txtName").starts_with(std::string(talent) + "(Lv."))
                return &card->gameObject();
        }
        return nullptr;
    }

    // Needs a live card with a buy button, as nothing is checked here. The reference belongs to
    // the current card, so fetch it again after a purchase.
    eng::Button& BuyButton(std::string_view talent) const {
        return *Card(talent)->transform().Find("Button")->gameObject().GetComponent<eng::Button>();
    }

    const ShopData& Row(std::string_view talent) const { return *shop->shopSOs->FindTalent(talent); }

    // Gives exactly the price of the talent's next level and buys it.
    void BuyNextLevel(std::string_view talent) {
        // Overwrites the balance instead of adding to it, so a successful purchase leaves exactly
        // 0 coin. The price depends on the level before the purchase.
        Record().currency.coin =
            ShopManager::Price(Row(talent).costUpgrade, DATA::d->FindMyShop(talent)->CurrentLevel);
        ASSERT_TRUE(BuyButton(talent).Click()) << talent;
        // The replaced card goes away when the frame ends; after this step Card finds the new one.
        driver.Step();
    }

    Driver driver;
    ShopManager* shop = nullptr;
};

}  // namespace

// The price is the cost times 2.6 for each level owned, rounded once at the end: 100 x 2.6 x 2.6 x
// 2.6 = 1757.6 gives 1758. Level 17 still fits an int, while level 18 would be about 2.9 billion
// and is held at the maximum. A negative cost is held at the minimum in the same way.
TEST(TalentPrice, GrowsBy2Point6PerLevelAndHoldsAtTheIntRange) {
    constexpr int kMax = std::numeric_limits<int>::max();
    struct Case {
        int cost;
        int level;
        int price;
    } cases[] = {
        {100, 0, 100},
        {100, 1, 260},
        {100, 2, 676},
        {100, 3, 1758},
        {100, 4, 4570},
        {120, 1, 312},
        {0, 7, 0},
        {100, 17, 1133826560},
        {100, 18, kMax},
        {100, 400, kMax},
        {-100, 18, std::numeric_limits<int>::min()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShopManager::Price(c.cost, c.level), c.price) << c.cost << " at level " << c.level;
}

// The fixture's start has already created and saved the records, so nothing is bought here. A
// locked card shows the plain cost, because at level 0 the price is not multiplied yet. The
// descriptions show the present value and the next: 35 and one step of 5 give 40.
TEST_F(TalentShopTest, StartGivesEveryTalentALevel0RecordAndALockedCard) {
    ASSERT_EQ(shop->shopSOs->talentDatas.size(), 7u);
    for (const ShopData& talent : shop->shopSOs->talentDatas) {
        const MyShop* owned = DATA::d->FindMyShop(talent.nama);
        ASSERT_NE(owned, nullptr) << talent.nama;
        EXPECT_TRUE(owned->isActive);
        EXPECT_EQ(owned->CurrentLevel, 0);
        EXPECT_EQ(SavedLevel(talent.nama), 0) << talent.nama << " is saved at start";
        eng::GameObject* card = Card(talent.nama);
        ASSERT_NE(card, nullptr) << talent.nama;
        EXPECT_TRUE(Shown(*card, "Lock"));
        EXPECT_EQ(TextOf(*card, "Button/txt"), "Unlock");
        EXPECT_EQ(TextOf(*card, "Button/txtPrice"), std::to_string(talent.costUpgrade));
    }
    EXPECT_EQ(TextOf(*Card("Health"), "txtName"), "Health(Lv. 0/ 20)");
    EXPECT_EQ(TextOf(*Card("Health"), "txtDesc"), "Max health 35<color=green> > 40</color>");
    EXPECT_EQ(TextOf(*Card("Move Speed"), "txtDesc"), "Move speed 0.45<color=green> > 0.5</color>");
}

TEST_F(TalentShopTest, ARowAddedToTheCatalogueGetsItsRecordOnTheNextStart) {
    // Works on a copy, so the extra row does not end up in the loaded catalogue.
    auto catalogue = std::make_shared<ShopSO>(*shop->shopSOs);
    catalogue->talentDatas.push_back({.nama = "Luck",
                                      .desc = "Luck",
                                      .baseValue = 1,
                                      .scalingPerLevel = 1,
                                      .maxLevel = 3,
                                      .typeTalent = ShopData::TypeTalent::amountPick,
                                      .costUpgrade = 40,
                                      .icon = "Talent Amount Pick"});
    shop->shopSOs = catalogue;
    // Records come before cards: a card needs its talent's level, and the new row has none until
    // this call creates it.
    shop->InitMyShop();
    shop->Init();
    EXPECT_EQ(SavedLevel("Luck"), 0);
    eng::GameObject* card = Card("Luck");
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(Shown(*card, "Lock"));
    EXPECT_EQ(TextOf(*card, "Button/txtPrice"), "40");
}

TEST_F(TalentShopTest, BuyingWithExactlyThePriceRaisesTheStatByOneStep) {
    struct Case {
        const char* talent;
        // A function instead of a value, because the stat has to be read once before and once
        // after the purchase.
        float (*stat)();
    } cases[] = {
        {"Capacity", [] { return static_cast<float>(RES::PlayerData()->capacityBag); }},
        {"Damage", [] { return static_cast<float>(RES::PlayerData()->talentDamage); }},
        {"Forge Time", [] { return RES::PlayerData()->forgeTime; }},
        {"Amount Pick", [] { return static_cast<float>(RES::PlayerData()->amountPick); }},
    };
    for (const Case& c : cases) {
        const float before = c.stat();
        const int price = ShopManager::Price(Row(c.talent).costUpgrade, 0);
        BuyNextLevel(c.talent);
        EXPECT_EQ(Record().currency.coin, 0) << c.talent;
        // Spent coin is recorded as a negative amount. It is set back to zero below, so that the
        // next case again sees only its own purchase.
        EXPECT_EQ(Record().currency.coinSpent, -price) << "only this purchase so far: " << c.talent;
        Record().currency.coinSpent = 0;
        EXPECT_FLOAT_EQ(c.stat() - before, Row(c.talent).scalingPerLevel) << c.talent;
        EXPECT_EQ(SavedLevel(c.talent), 1) << c.talent;
        EXPECT_EQ(Saved()["currency"]["coin"], 0) << c.talent;
        EXPECT_FALSE(Shown(*Card(c.talent), "Lock"));
        // The new card already asks for the second level, at 2.6 times the cost.
        EXPECT_EQ(TextOf(*Card(c.talent), "Button/txtPrice"),
                  std::to_string(ShopManager::Price(Row(c.talent).costUpgrade, 1)));
    }
}

TEST_F(TalentShopTest, ACoinShortOfThePriceShowsTheNoticeAndChangesNothing) {
    Record().currency.coin = Row("Health").costUpgrade - 1;
    // The press itself is accepted even though the coin is short; the refusal shows only in the
    // notice and the unchanged record.
    ASSERT_TRUE(BuyButton("Health").Click());
    driver.Step();
    EXPECT_EQ(Record().currency.coin, Row("Health").costUpgrade - 1);
    EXPECT_EQ(DATA::d->FindMyShop("Health")->CurrentLevel, 0);
    EXPECT_EQ(driver.Find("Canvas/Notice/Popup/Text_Info")->GetComponent<eng::Text>()->text,
              "Your coin is not enough!");
}

TEST_F(TalentShopTest, TwoPressesInOneFramePayForOneLevel) {
    Record().currency.coin = 1000;
    // The reference is held across both presses on purpose, since a fresh lookup could find the
    // new card and buy its next level.
    eng::Button& buy = BuyButton("Damage");
    EXPECT_TRUE(buy.Click());
    buy.Click();  // the old card is still there until the frame ends
    driver.Step();
    EXPECT_EQ(DATA::d->FindMyShop("Damage")->CurrentLevel, 1);
    EXPECT_EQ(Record().currency.coin, 1000 - Row("Damage").costUpgrade);
}

TEST_F(TalentShopTest, TheMaxLevelCardOffersNoFurtherPurchase) {
    // The level is written straight into the record, so the cards have to be rebuilt before the
    // button offers the last step.
    DATA::d->FindMyShop("Amount Pick")->CurrentLevel = Row("Amount Pick").maxLevel - 1;
    shop->Init();
    driver.Step();
    BuyNextLevel("Amount Pick");
    EXPECT_EQ(DATA::d->FindMyShop("Amount Pick")->CurrentLevel, Row("Amount Pick").maxLevel);
    eng::GameObject* card = Card("Amount Pick");
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(Shown(*card, "ButtonMax"));
    EXPECT_FALSE(Shown(*card, "Button"));
    EXPECT_EQ(TextOf(*card, "txtDesc"), "Extra material per hit <color=green>(level Max)</color>");
    // With the largest possible balance, a lack of coin cannot be the reason for a refusal. The
    // direct call goes round the card, which no longer has a buy button, so the limit must hold
    // inside Upgrade.
    Record().currency.coin = std::numeric_limits<int>::max();
    shop->Upgrade(Row("Amount Pick"), 0);
    EXPECT_EQ(DATA::d->FindMyShop("Amount Pick")->CurrentLevel, Row("Amount Pick").maxLevel);
}

TEST_F(TalentShopTest, TheHealthTalentHealsThePlayerToItsNewMaximum) {
    auto& health = *eng::GameObject::FindWithTag("Player")->GetComponent<HealthSystem>();
    // Leaves 35 - 20 = 15 health. After the purchase the player stands at the full 40, not at 15
    // plus the step of 5.
    health.TakeDamage(20);
    ASSERT_EQ(health.health, 15);
    BuyNextLevel("Health");
    EXPECT_EQ(health.maxHealth, 40);
    EXPECT_EQ(health.health, 40);
    EXPECT_EQ(RES::PlayerData()->maxHealth, 40);
}

TEST_F(TalentShopTest, MoveSpeedSetsTheMoverAndOneAnimationFactorWithoutCompounding) {
    eng::GameObject& player = *eng::GameObject::FindWithTag("Player");
    auto& mover = *player.GetComponent<TolvaneEngine::TolvaneMover>();
    // The animator sits on the player's first child, so the order of the children matters here.
    eng::Animator& model = *player.transform().GetChild(0).gameObject().GetComponent<eng::Animator>();
    EXPECT_FLOAT_EQ(model.GetFloat("speedMultiplier"), 1) << "level 0 at start";
    for (int level = 1; level <= 3; ++level) {
        BuyNextLevel("Move Speed");
        EXPECT_FLOAT_EQ(mover.speedMultipler, 0.45f + 0.05f * static_cast<float>(level));
        // The factor is computed from the level alone. At level 3 it is 1.15; multiplying the
        // factors of the three purchases together would give about 1.33.
        EXPECT_FLOAT_EQ(model.GetFloat("speedMultiplier"), 0.05f * static_cast<float>(level) + 1);
        EXPECT_FLOAT_EQ(model.speed, 1) << "the playback speed is left alone";
    }
}

TEST_F(TalentShopTest, AMissingMoveSpeedTalentIsSaidAndSkipped) {
    // Edits the loaded catalogue in place, relying on the shop reading the same object. The row
    // and the record are both removed, because a start would otherwise find the talent in one of
    // them.
    std::vector<ShopData>& rows = eng::Resources::Load<ShopSO>("Talent/Talent")->talentDatas;
    rows.erase(std::ranges::find(rows, std::string("Move Speed"), &ShopData::nama));
    Record().myShop.erase(std::ranges::find(Record().myShop, std::string("Move Speed"), &MyShop::ID));
    shop->Start();  // the catalogue and the record both lack it now
    EXPECT_EQ(DATA::d->FindMyShop("Move Speed"), nullptr);
    EXPECT_EQ(Card("Move Speed"), nullptr);
    EXPECT_TRUE(driver.LogContains("no 'Move Speed' in the talent catalogue or the record"));
}

TEST_F(TalentShopTest, TheSoldierTalentRespawnsTheEscortAtItsNewLevel) {
    eng::Object::Destroy(SoldierManager::instance->gameObject());  // the counter stands in for it
    // Destruction takes effect with the frame, so the real manager is gone before the counter is
    // added and cannot answer the shop in its place.
    driver.Step();
    auto& escort = driver.Spawn("Soldiers").AddComponent<SoldierCounter>();
    for (int level = 1; level <= 2; ++level) {
        BuyNextLevel("Soldier");
        EXPECT_EQ(escort.respawns, level);
        EXPECT_EQ(escort.soldiers, level);
    }
    // A purchase of another talent must leave the count at 2, since a respawn would also replace
    // soldiers already in the world.
    BuyNextLevel("Health");
    EXPECT_EQ(escort.respawns, 2) << "only the soldier talent respawns them";
}

TEST_F(TalentShopTest, TheSoldierTalentSpawnsTheWorldsEscortAtItsNewLevel) {
    auto soldiers = [] { return eng::FindObjectsOfType<SoldierAgent>().size(); };
    EXPECT_EQ(soldiers(), 0u);
    for (size_t level = 1; level <= 2; ++level) {
        BuyNextLevel("Soldier");
        // BuyNextLevel has already stepped once; another frame lets the respawn settle before the
        // soldiers are counted.
        driver.Step();
        EXPECT_EQ(soldiers(), level);
    }
}

TEST_F(TalentShopTest, TheSoldierTalentWithoutSoldiersInTheSceneIsSaid) {
    eng::Object::Destroy(SoldierManager::instance->gameObject());
    driver.Step();
    // The level is still bought and kept in the record without an escort; only the immediate
    // effect is left out, and the log says so.
    BuyNextLevel("Soldier");
    EXPECT_EQ(DATA::d->FindMyShop("Soldier")->CurrentLevel, 1);
    EXPECT_TRUE(
        driver.LogContains("no escort soldiers in this scene; 'Soldier' takes effect when they spawn"));
}

// The first-world tutorial places the HUD's shop button; the shop only wires it.
TEST(TalentShopButton, TheHudsOneShopButtonOpensTheShop) {
    Driver driver;
    driver.Spawn<DATA>("DATA");
    // Set before the scene loads, so the scene starts with the tutorial already finished.
    Record().tutorialFinish = true;
    Record().tutorialStage = 13;
    driver.LoadScene("Gameplay 1");
    eng::GameObject* hud = driver.Find("Canvas/HUD");
    ASSERT_NE(hud, nullptr);
    // If the scene has not placed a button, one is added before the first step so that the shop
    // can find and wire it. The count below then shows that the shop did not add a second.
    if (!driver.Find("Canvas/HUD/ShopMenuButton"))
        eng::GameObject::Create("ShopMenuButton", &hud->transform()).AddComponent<eng::Button>();
    driver.Step();
    const auto buttons = std::ranges::count_if(hud->transform().children(), [](eng::Transform* child) {
        return child->gameObject().name() == "ShopMenuButton";
    });
    EXPECT_EQ(buttons, 1);
    ASSERT_TRUE(driver.PressButton("Canvas/HUD/ShopMenuButton"));
    // The panel fades in, so full opacity is checked only after this time has passed.
    driver.Advance(0.25f);
    auto& panel = *driver.Find("Canvas/ShopPanel")->GetComponent<eng::CanvasGroup>();
    EXPECT_FLOAT_EQ(panel.alpha, 1);
    EXPECT_TRUE(panel.blocksRaycasts);
}
