#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "Road.h"
#include "engine/assets/Json.h"
#include "engine/core/GameObject.h"
#include "engine/io/Files.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/combat/RES.h"
#include "game/config/ShopSO.h"
#include "game/core/DATA.h"
#include "game/meta/AchivementManager.h"
#include "game/meta/ShopManager.h"
#include "game/meta/TraderManager.h"

using eng::testing::Driver;
using Hollowick::TraderManager;

namespace {

constexpr float kStayInArea = 2.5f;  // seconds: an area acts after two
constexpr const char* kAchievement = "Hunter";

bool InScene(std::string_view name) {
    return eng::SceneManager::GetActiveScene().name() == name;
}

std::string TextOf(const eng::GameObject& object, std::string_view path) {
    eng::Transform* child = object.transform().Find(path);
    auto* label = child ? child->gameObject().GetComponent<eng::Text>() : nullptr;
    return label ? label->text : "";
}

eng::Button* ButtonAt(const eng::GameObject& object, std::string_view path) {
    eng::Transform* child = object.transform().Find(path);
    return child ? child->gameObject().GetComponent<eng::Button>() : nullptr;
}

// The live child of `parent` whose label at `path` starts with `text`.
eng::GameObject* ChildLabelled(const eng::GameObject& parent, std::string_view path, std::string_view text) {
    for (eng::Transform* child : parent.transform().children())
        if (child->gameObject().activeSelf() && TextOf(child->gameObject(), path).starts_with(text))
            return &child->gameObject();
    return nullptr;
}

void StandIn(Road& road, Driver& driver, std::string_view area) {
    const eng::Vector3 at = driver.Find("Areas/" + std::string(area))->transform().position();
    ASSERT_TRUE(road.WalkTo(at, 0.3f)) << area;
    driver.Advance(kStayInArea);
}

}  // namespace

// A new game buys a talent, claims the first quest, earns an achievement by fighting and buys a
// trader deal in the home, and all of it is still there after quitting and launching again.
TEST(MetaProgression, TalentQuestAchievementAndTraderSurviveARestart) {
    Driver driver;
    driver.LoadScene("_First");
    ASSERT_TRUE(driver.StepUntil([] { return InScene("Gameplay 1"); }, 10));
    driver.Advance(1);
    Road road(driver);

    // The first quest: chop wood.
    ASSERT_TRUE(road.MineUntilFull("Wood"));
    driver.Advance(0.6f);
    const int coinBeforeQuest = road.Record().currency.coin;
    ASSERT_TRUE(driver.PressButton("Canvas/HUD/QuestButton")) << "the quest is claimable";
    EXPECT_EQ(road.Record().currency.coin, coinBeforeQuest + 20);
    ASSERT_TRUE(DATA::d->FindProgressionPlayer(1)->isClaim);

    // Coins for a talent, then the Health talent bought in the shop.
    road.PlayToLevel(2, 600);
    auto* shop = eng::FindObjectOfType<ShopManager>();
    shop->OpenShop(true);
    driver.Advance(0.25f);
    const ShopData& health = *shop->shopSOs->FindTalent("Health");
    ASSERT_GE(road.Record().currency.coin, health.costUpgrade);
    const int maxHealthBefore = RES::PlayerData()->maxHealth;
    eng::GameObject* card = ChildLabelled(*shop->content, "txtName", "Health(Lv.");
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(ButtonAt(*card, "Button")->Click());
    driver.Step();
    EXPECT_EQ(RES::PlayerData()->maxHealth - maxHealthBefore, static_cast<int>(health.scalingPerLevel));
    ASSERT_TRUE(driver.PressButton("Canvas/ShopPanel/Window/btnClose"));
    driver.Advance(0.25f);

    // Fights out in the field until three enemies fell.
    const eng::Vector3 field[] = {{14, 0, 14}, {-14, 0, 14}, {-14, 0, -14}, {14, 0, -14}};
    for (int leg = 0; leg < 40 && road.Record().lifetimeStats.eliminateEnemiesCount < 3; ++leg) {
        road.WalkTo(field[leg % 4], 1.5f, 20);
        road.FightOff();
    }
    ASSERT_GE(road.Record().lifetimeStats.eliminateEnemiesCount, 3);
    EXPECT_GT(road.Record().lifetimeStats.damageDealtCount, 0);
    DATA::d->SaveData();

    // The home: the achievement claimed, then a deal bought.
    driver.LoadScene("MainWithUI");
    driver.Advance(1);
    StandIn(road, driver, "AchievementArea");
    auto* achievements = AchivementManager::instance.get();
    eng::GameObject* row = ChildLabelled(*achievements->content, "txtTitle", kAchievement);
    ASSERT_NE(row, nullptr);
    // Claimable rows come first: this one and every row before it can be claimed (the fights also
    // earn the damage rows).
    const int at = row->transform().GetSiblingIndex();
    for (int index = 0; index <= at; ++index) {
        const eng::GameObject& before = achievements->content->transform().GetChild(index).gameObject();
        EXPECT_TRUE(before.transform().Find("BtnClaim")->gameObject().activeSelf())
            << TextOf(before, "txtTitle") << " at " << index << ": claimable rows come first";
    }
    const eng::GameObject& next = achievements->content->transform().GetChild(at + 1).gameObject();
    EXPECT_FALSE(next.transform().Find("BtnClaim")->gameObject().activeSelf()) << TextOf(next, "txtTitle");
    const int darkness = road.Record().currency.coin;
    ASSERT_TRUE(ButtonAt(*row, "BtnClaim")->Click());
    EXPECT_EQ(road.Record().currency.coin, darkness + 60);
    ASSERT_TRUE(driver.PressButton("Canvas/AchievementPanel/Window/btnClose"));
    driver.Advance(0.25f);

    StandIn(road, driver, "TraderArea");
    auto* trader = TraderManager::instance.get();
    ASSERT_EQ(road.Record().dailyDiskon.size(), 3u);
    // Enough keys for any of today's deals.
    road.Record().ModifyGem(2000);
    int bought = -1;
    for (int i = 0; i < 3 && bought < 0; ++i) {
        const DailyBigDeal& deal = road.Record().dailyDiskon[i];
        if (deal.typePrice == TypePrice::keys) bought = i;
    }
    ASSERT_GE(bought, 0) << "a deal priced in keys";
    const DailyBigDeal deal = road.Record().dailyDiskon[bought];
    const Currency before = road.Record().currency;
    eng::GameObject* dealRow = trader->RowOf({TraderManager::Source::discount, bought});
    ASSERT_TRUE(ButtonAt(*dealRow, "Buy")->Click());
    ASSERT_TRUE(driver.PressButton("Canvas/Notice/PopupConfirmRefund/Button_Ok"));
    driver.Step(2);
    EXPECT_EQ(road.Record().currency.gem, before.gem - deal.price);
    ASSERT_TRUE(road.Record().dailyDiskon[bought].isBuyyed);
    const PlayerData played = road.Record();

    driver.Restart();
    driver.LoadScene("_First");
    ASSERT_TRUE(driver.StepUntil([] { return DATA::d && DATA::d->isAlreadyLoad; }, 10));
    const PlayerData& loaded = DATA::d->playerData;
    EXPECT_EQ(loaded.myShop, played.myShop);
    EXPECT_EQ(DATA::d->FindMyShop("Health")->CurrentLevel, 1);
    EXPECT_TRUE(DATA::d->FindProgressionPlayer(1)->isClaim);
    EXPECT_TRUE(DATA::d->FindMyAchivement(kAchievement)->isClaim);
    EXPECT_EQ(loaded.dailyDiskon, played.dailyDiskon);
    EXPECT_EQ(loaded.currency, played.currency);
    EXPECT_EQ(loaded.lifetimeStats, played.lifetimeStats);
}
