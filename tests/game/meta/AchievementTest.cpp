/*
 * Checks achievements from both ends: the panel that lists and pays them, and the play that raises
 * their counts. The fixture opens the panel in the home scene and swaps in a small catalogue,
 * whose rows are built from the shared record at DATA::d: lifetimeStats gives the progress,
 * myAchivement the claims. Records and counts therefore have to be set before UseCatalogue. The
 * count tests damage characters in a gameplay scene and read the same lifetimeStats, and the last
 * test checks the catalogue asset itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "SoundPlayer.h"
#include "engine/assets/Json.h"
#include "engine/assets/Prefabs.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/io/Files.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/combat/HealthSystem.h"
#include "game/config/AchivementSO.h"
#include "game/core/DATA.h"
#include "game/core/LifetimeCounters.h"
#include "game/meta/AchivementManager.h"

using eng::testing::Driver;

namespace {

// The live record, not a copy, so writes through it are what the panel sees. DATA has to be
// spawned first.
PlayerData& Record() {
    return DATA::d->playerData;
}

// Reads the file and not the record in memory, so a match proves that the game has saved. A name
// without an entry gives an empty Json.
eng::Json SavedAchievement(std::string_view name) {
    const eng::Json saved = eng::Json::parse(eng::Files::Read(DATA::SavePath()).value_or("{}"));
    for (const auto& entry : saved["myAchivement"])
        if (entry["ID"] == std::string(name)) return entry;
    return {};
}

// A wrong path or a child without a label yields a text naming the path, so the failed comparison
// says what was not found.
std::string TextOf(const eng::GameObject& row, std::string_view path) {
    eng::Transform* child = row.transform().Find(path);
    auto* label = child ? child->gameObject().GetComponent<eng::Text>() : nullptr;
    return label ? label->text : "(no label at " + std::string(path) + ")";
}

// Looks only at the child's own active flag, not at its parents. A path that finds nothing counts
// as not shown.
bool Shown(const eng::GameObject& row, std::string_view path) {
    eng::Transform* child = row.transform().Find(path);
    return child && child->gameObject().activeSelf();
}

Achivement Entry(std::string name, TypeAchivement type, int target, Achivement::TypeReward reward,
                 int value) {
    // Designated initializers have to follow the order in which Achivement declares its members.
    return {.namaAchivement = std::move(name),
            .description = "Count",
            .typeAchivement = type,
            .target = target,
            .icon = "Achievement Boss",
            .type = reward,
            .value = value};
}

// The home with its achievements panel open on the test's catalogue.
class AchievementTest : public ::testing::Test {
protected:
    // DATA comes before the scene, since the record is reached through DATA::d. If the panel is
    // missing, the failed ASSERT_NE ends SetUp and GoogleTest skips the test body, so tests may
    // use `panel` unchecked.
    void SetUp() override {
        driver.Spawn<DATA>("DATA");
        driver.Build([&] { SpawnSoundPlayer(driver); });
        driver.LoadScene("MainWithUI");
        driver.Step();
        panel = AchivementManager::instance.get();
        ASSERT_NE(panel, nullptr);
        panel->OpenAchivement();
        driver.Advance(0.25f);
    }

    // InitALL builds the rows and also adds a record for each entry that has none, so a claim the
    // test wants to start with must already be in myAchivement.
    void UseCatalogue(std::vector<Achivement> entries) {
        auto catalogue = std::make_shared<AchivementSO>();
        catalogue->Achives = std::move(entries);
        panel->achivementSOs = catalogue;
        panel->InitALL();
        driver.Step();
    }

    // The live rows, top to bottom.
    std::vector<eng::GameObject*> Rows() const {
        std::vector<eng::GameObject*> rows;
        for (eng::Transform* row : panel->content->transform().children())
            if (row->gameObject().activeSelf()) rows.push_back(&row->gameObject());
        return rows;
    }

    // The first live row with that title, or nullptr. Callers use the result directly, so the
    // title has to be in the current catalogue.
    eng::GameObject* Row(std::string_view name) const {
        for (eng::GameObject* row : Rows())
            if (TextOf(*row, "txtTitle") == name) return row;
        return nullptr;
    }

    Driver driver;
    AchivementManager* panel = nullptr;
};

}  // namespace

// The catalogue lists the entries in the reverse of the expected order, so the rows cannot pass by
// keeping it. Claimed stands at 2 of 2, Going at 3 of 10 and Ready at 1 of 1.
TEST_F(AchievementTest, RowsRunClaimableThenInProgressThenClaimedUnderTheHeaderCount) {
    Record().myAchivement = {{.ID = "Claimed", .isClaim = true}};
    Record().lifetimeStats.damageTakenCount = 3;
    Record().lifetimeStats.dieCount = 1;
    Record().lifetimeStats.eliminateEnemiesCount = 2;
    UseCatalogue({Entry("Claimed", TypeAchivement::EliminatesEnemy, 2, Achivement::TypeReward::darkness, 5),
                  Entry("Going", TypeAchivement::TakeDamage, 10, Achivement::TypeReward::key, 6),
                  Entry("Ready", TypeAchivement::Die, 1, Achivement::TypeReward::goldSoul, 7)});
    const std::vector<eng::GameObject*> rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(TextOf(*rows[0], "txtTitle"), "Ready");
    EXPECT_EQ(TextOf(*rows[1], "txtTitle"), "Going");
    EXPECT_EQ(TextOf(*rows[2], "txtTitle"), "Claimed");
    // Only claimed entries count: Ready has reached its target too, but would make it 2/3.
    EXPECT_EQ(panel->txtStatusChallenge->text, "Complete 1/3");
    // Three rows of 165 each.
    EXPECT_FLOAT_EQ(panel->content->GetComponent<eng::RectTransform>()->sizeDelta.y, 495);
    EXPECT_EQ(TextOf(*rows[1], "txtDesc"), "Count (3/10)");
    EXPECT_EQ(TextOf(*rows[0], "reward/value"), "7");
    EXPECT_EQ(rows[0]->transform().Find("reward")->gameObject().GetComponent<eng::Image>()->sprite,
              "goldSoul");
    EXPECT_TRUE(Shown(*rows[0], "BtnClaim"));
    EXPECT_FALSE(Shown(*rows[1], "BtnClaim"));
    EXPECT_TRUE(Shown(*rows[1], "reward"));
    EXPECT_TRUE(Shown(*rows[2], "CheckList"));
    EXPECT_FALSE(Shown(*rows[2], "reward"));
    EXPECT_TRUE(panel->notifQuest->activeSelf()) << "one waits to be claimed";
    // The two records the catalogue added are saved; the older one is kept.
    EXPECT_EQ(SavedAchievement("Going")["isActive"], false);
    EXPECT_EQ(SavedAchievement("Ready")["isClaim"], false);
    EXPECT_EQ(SavedAchievement("Claimed")["isClaim"], true);
}

TEST_F(AchievementTest, AClaimPressedTwicePaysItsPurseOnce) {
    struct Case {
        Achivement::TypeReward reward;
        int Currency::*purse;
    } cases[] = {{Achivement::TypeReward::darkness, &Currency::coin},
                 {Achivement::TypeReward::key, &Currency::gem},
                 {Achivement::TypeReward::goldSoul, &Currency::goldSoul}};
    Record().lifetimeStats.defeatBossCount = 1;
    for (const Case& c : cases) {
        // Without this the claim from the previous case would still stand under the same name, and
        // the next reward could not be claimed.
        Record().myAchivement.clear();
        UseCatalogue({Entry("Boss", TypeAchivement::DefeatBoss, 1, c.reward, 30)});
        // A copy by value, so the claim does not change it.
        const Currency before = Record().currency;
        auto& claim = *Row("Boss")->transform().Find("BtnClaim")->gameObject().GetComponent<eng::Button>();
        EXPECT_TRUE(claim.Click());
        // The second press comes before any step, while the first may still be taking effect. Its
        // result is ignored because only the payment matters.
        claim.Click();
        driver.Step();
        EXPECT_EQ(Record().currency.*c.purse, before.*c.purse + 30) << static_cast<int>(c.reward);
        // With the check above, a sum that grew by exactly 30 means the other two purses did not
        // change.
        EXPECT_EQ(Record().currency.coin + Record().currency.gem + Record().currency.goldSoul,
                  before.coin + before.gem + before.goldSoul + 30)
            << "no other purse";
        EXPECT_EQ(SavedAchievement("Boss")["isClaim"], true);
        // Looked up again after the step, so the test does not depend on the old row object
        // surviving the claim.
        eng::GameObject* row = Row("Boss");
        EXPECT_TRUE(Shown(*row, "CheckList"));
        EXPECT_FALSE(Shown(*row, "reward"));
        EXPECT_FALSE(Shown(*row, "BtnClaim"));
        EXPECT_EQ(panel->txtStatusChallenge->text, "Complete 1/1");
    }
}

TEST_F(AchievementTest, AnAchievementAddedLaterGetsItsRecordOnTheNextOpening) {
    Record().myAchivement.clear();
    UseCatalogue({Entry("One", TypeAchivement::Die, 5, Achivement::TypeReward::darkness, 1)});
    ASSERT_EQ(Record().myAchivement.size(), 1u);
    // Copies the catalogue before adding to it, so the one the panel already holds stays as it
    // was.
    auto catalogue = std::make_shared<AchivementSO>(*panel->achivementSOs);
    catalogue->Achives.push_back(
        Entry("Two", TypeAchivement::CompleteMap, 1, Achivement::TypeReward::key, 2));
    panel->achivementSOs = catalogue;
    // Opening the panel is enough to add and save the missing record; InitALL is not called by the
    // test here.
    panel->OpenAchivement();
    EXPECT_EQ(Record().myAchivement.size(), 2u);
    EXPECT_EQ(SavedAchievement("Two")["ID"], "Two");
}

TEST_F(AchievementTest, TheRowsScrollInTheWindowAndOnlyWholeRowsShow) {
    // Uses the catalogue the scene came with, not a test one, because the list has to be longer
    // than the window.
    const size_t rows = panel->achivementSOs->Achives.size();
    ASSERT_GT(rows, 4u);
    auto& view = *panel->content->transform().parent()->gameObject().GetComponent<eng::ScrollRect>();
    ASSERT_EQ(view.content.get(), panel->content->GetComponent<eng::RectTransform>());
    driver.Step();
    // The content's height less the window's 560. At 165 a row, three rows take 495 and fit, while
    // a fourth would end at 660; that is why row 2 shows and row 3 does not.
    EXPECT_FLOAT_EQ(view.MaxScroll(), AchivementManager::kRowHeight * static_cast<float>(rows) - 560);
    // Rows outside the window stay active and are hidden by alpha, so Rows() still returns them
    // and the index matches the list.
    auto shown = [&](size_t index) { return Rows()[index]->GetComponent<eng::CanvasGroup>()->alpha == 1; };
    EXPECT_TRUE(shown(2));
    EXPECT_FALSE(shown(3));
    const eng::Rect at = eng::RectTransform::ScreenRectOf(view.gameObject());
    const eng::Vector2 middle = at.min() + at.size * 0.5f;
    driver.Drag(middle, middle + eng::Vector2(0, 2000), 10);
    driver.Step();
    EXPECT_FALSE(shown(0));
    EXPECT_TRUE(shown(rows - 1)) << "the last row comes into view";
}

// The counts come from play: the player's and the enemies' health report what happened.
TEST(AchievementCounts, HitsKillsAndDeathsCountAsTheyHappen) {
    Driver driver;
    driver.Spawn<DATA>("DATA");
    driver.Build([&] { SpawnSoundPlayer(driver); });
    driver.LoadScene("Gameplay 1");
    driver.Step();
    // A reference into the live record, so each check below sees the count as it stands after the
    // latest hit.
    const LifetimeStats& stats = DATA::d->playerData.lifetimeStats;
    eng::GameObject* enemy = eng::Instantiate("Tarsk Stone", eng::Vector3(8, 0, 8));
    ASSERT_NE(enemy, nullptr);
    driver.Step();
    auto& enemyHealth = *enemy->GetComponent<HealthSystem>();
    const int enemyHitPoints = enemyHealth.health;
    // The first hit of 3 must leave the enemy alive, or the kill would be counted too early.
    ASSERT_GT(enemyHitPoints, 3);
    enemyHealth.TakeDamage(3);
    EXPECT_EQ(stats.damageDealtCount, 3);
    EXPECT_EQ(stats.eliminateEnemiesCount, 0);
    // Only the health that was left counts. An enemy with 10 points gives 3 and then 7, a total of
    // 10 and not 113.
    enemyHealth.TakeDamage(enemyHitPoints + 100);
    EXPECT_EQ(stats.damageDealtCount, enemyHitPoints) << "the overkill is no damage dealt";
    EXPECT_EQ(stats.eliminateEnemiesCount, 1);
    enemyHealth.TakeDamage(5);
    EXPECT_EQ(stats.eliminateEnemiesCount, 1) << "a dead enemy counts once";

    auto& player = *eng::GameObject::FindWithTag("Player")->GetComponent<HealthSystem>();
    const int playerHitPoints = player.health;
    player.TakeDamage(4);
    EXPECT_EQ(stats.damageTakenCount, 4);
    player.TakeDamage(playerHitPoints);
    // The second hit is as large as the full health, but 4 points are already gone, so the total
    // stops at the full health instead of 4 above it.
    EXPECT_EQ(stats.damageTakenCount, playerHitPoints);
    EXPECT_EQ(stats.dieCount, 1);
    EXPECT_EQ(stats.defeatBossCount, 0);
}

// A dream boss counts when it dies; a finished dream map is counted by the level flow.
TEST(AchievementCounts, ABossKillAndAFinishedMapCountOnce) {
    Driver driver;
    driver.Spawn<DATA>("DATA");
    driver.Build([&] { SpawnSoundPlayer(driver); });
    driver.LoadScene("Gameplay 1");
    driver.Step();
    const LifetimeStats& stats = DATA::d->playerData.lifetimeStats;
    eng::GameObject* boss = eng::Instantiate("Tarsk Stone", eng::Vector3(8, 0, 8));
    ASSERT_NE(boss, nullptr);
    // The same prefab counts as an ordinary enemy in the test above; the name is what makes it a
    // boss here.
    boss->SetName("Boss");
    driver.Step();
    auto& health = *boss->GetComponent<HealthSystem>();
    health.TakeDamage(health.health);
    health.TakeDamage(1);
    EXPECT_EQ(stats.defeatBossCount, 1);
    // A boss is also an enemy, so one death raises both counts.
    EXPECT_EQ(stats.eliminateEnemiesCount, 1);

    LifetimeCounters::Add(&LifetimeStats::completeMapCount);
    // Without an amount Add counts 1; an explicit 0 leaves the count where it is.
    LifetimeCounters::Add(&LifetimeStats::completeMapCount, 0);
    EXPECT_EQ(stats.completeMapCount, 1);
    DATA::d->playerData.lifetimeStats.completeMapCount = std::numeric_limits<int>::max();
    LifetimeCounters::Add(&LifetimeStats::completeMapCount);
    EXPECT_EQ(stats.completeMapCount, std::numeric_limits<int>::max()) << "held at the int range";
}

TEST(AchievementCatalogue, EveryKindHasAchievementsThatPayADreamCurrency) {
    Driver driver;
    const auto catalogue = eng::Resources::Load<AchivementSO>("Achivement/Achivement");
    ASSERT_NE(catalogue, nullptr);
    EXPECT_GE(catalogue->Achives.size(), 12u);
    // The kinds are walked by number, so a new TypeAchivement value past 5 needs this bound raised
    // to be covered.
    for (int kind = 0; kind <= 5; ++kind)
        EXPECT_TRUE(std::ranges::any_of(catalogue->Achives, [kind](const Achivement& a) {
            return static_cast<int>(a.typeAchivement) == kind;
        })) << kind;
    for (const Achivement& a : catalogue->Achives) {
        // A count that starts at 0 would meet a target of 0 before anything was played.
        EXPECT_GT(a.target, 0) << a.namaAchivement;
        EXPECT_GT(a.value, 0) << a.namaAchivement;
    }
}
