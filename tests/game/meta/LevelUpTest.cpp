/*
 * Plays level-ups in a loaded world scene and compares the panel's labels, the player's record and
 * the save file with rewards worked out by hand. The fixture boots the record and sound, loads the
 * scene, then swaps in a small reward table; a test then sets a level, gains the missing
 * experience, reads the panel and claims. The record behind DATA::d is shared by the helpers, the
 * panel and the assertions. Payment happens when a level is reached, so Claim only closes the
 * panel and brings up the next waiting level. The request board's level cap is checked against the
 * same record.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

#include "SoundPlayer.h"
#include "TutorialDone.h"
#include "engine/assets/Json.h"
#include "engine/audio/AudioLog.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/io/Files.h"
#include "engine/testing/Driver.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/LevelUpSO.h"
#include "game/core/DATA.h"
#include "game/core/SFXManager.h"
#include "game/meta/LevelUpManager.h"

using eng::testing::Driver;

namespace {

constexpr const char* kClaim = "Canvas/LevelUpPanel/Popup/Button_Claim";
constexpr const char* kPanel = "Canvas/LevelUpPanel/Popup/";

// Has to run before a scene is loaded and before Record() is used, because the record is reached
// through DATA::d.
void SpawnBootObjects(Driver& driver) {
    FinishTutorial(driver.Spawn<DATA>("DATA").playerData);
    driver.Build([&] { SpawnSoundPlayer(driver); });
}

// Base rewards 100 coin and 5 gem. Row 1 pays a fixed 150 coin; row 4, also used past the end,
// makes the mining-power-1 pickaxe available.
std::shared_ptr<LevelUpSO> Table() {
    // A new table for each call, so a test can edit rows through panel->levelUpSO without changing
    // what another test reads.
    auto table = std::make_shared<LevelUpSO>();
    table->coinReward = 100;
    table->gemReward = 5;
    // The level finished picks the row, and the amount is the base times the row's scaling plus 3
    // for each level finished. Finishing level 3 gives 100 x 0.5 + 9 = 59 coin and 5 x 0.5 + 9 =
    // 11.5, rounded to 12 gem.
    table->levelUpScaling = {
        {.level = 0, .rewardScalingCoinGem = 1},
        {.level = 1, .rewardScalingCoinGem = 1, .skenarioKhusus = true, .coinRewardKhusus = 150},
        {.level = 2, .rewardScalingCoinGem = 1.5f},
        {.level = 3, .rewardScalingCoinGem = 0.5f},
        {.level = 4, .isRewardPickaxe = true, .pickaxeReward = 1, .rewardScalingCoinGem = 0.5f},
    };
    return table;
}

PlayerData& Record() {
    return DATA::d->playerData;
}

// "Gameplay 1" with the panel reading the test's table.
class LevelUpPanelTest : public ::testing::Test {
protected:
    // The table can only be replaced once the scene has created the panel, and it must be in place
    // before the first level-up reads it. A failed assertion here keeps the test body from running
    // with a null panel.
    void SetUp() override {
        SpawnBootObjects(driver);
        driver.LoadScene("Gameplay 1");
        driver.Step();
        panel = LevelUpManager::Instance.get();
        ASSERT_NE(panel, nullptr);
        panel->levelUpSO = Table();
        panel->AddListenerClaim([this] { ++claims; });
        group = panel->panelLevelUp.get();
    }

    // One experience gain that finishes the current level.
    void GainALevel() {
        // StartAtLevel writes the level directly, so NextEXP may still belong to an earlier level.
        // Recalculating it first makes the difference exactly the missing experience: with 40 of
        // 100 gathered, 60 is added.
        DATA::d->CalculateNextExp();
        DATA::d->AddExp(DATA::d->NextEXP - Record().exp);
    }

    // Experience goes back to zero so that nothing left from an earlier case counts towards the
    // level under test.
    void StartAtLevel(int level) {
        Record().level = level;
        Record().exp = 0;
    }

    // A missing object or label gives a text that names the path, so a comparison fails with a
    // readable message instead of a null access.
    std::string Text(std::string_view child) const {
        eng::GameObject* object = driver.Find(std::string(kPanel) + std::string(child));
        auto* label = object ? object->GetComponent<eng::Text>() : nullptr;
        return label ? label->text : "(no label at " + std::string(child) + ")";
    }

    // Both conditions are needed: while a claim is running the group already lets input through,
    // although the panel may not have finished closing.
    bool Open() const { return group->blocksRaycasts && panel->IsOpen(); }

    // Presses Claim and lets the claim's steps run out.
    void ClaimByPath() {
        // A failed assertion leaves only this helper, not the calling test. The 0.3 seconds cover
        // the closing, after which a waiting level may already have opened the panel again.
        ASSERT_TRUE(driver.PressButton(kClaim));
        driver.Advance(0.3f);
    }

    Driver driver;
    // Plain pointers into the loaded scene; the fixture does not own them, and they hold only
    // while that scene is alive.
    LevelUpManager* panel = nullptr;
    eng::CanvasGroup* group = nullptr;
    int claims = 0;
};

// A save file that does not exist yet reads as an empty object, so looking something up before the
// first save does not fail in the parser.
eng::Json Saved() {
    return eng::Json::parse(eng::Files::Read(DATA::SavePath()).value_or("{}"));
}

}  // namespace

TEST_F(LevelUpPanelTest, EachLevelPaysItsRowOnceWhenThePanelOpens) {
    struct Case {
        int level;  // reached
        const char* shown;
        int coin;
        int gem;
    } cases[] = {
        {2, "LEVEL 1", 150, 8},   // fixed coin; the gem still by the formula: 5 + 3
        {3, "LEVEL 2", 156, 14},  // 150 + 6; 7.5 + 6 = 13.5 rounds to even 14
        {4, "LEVEL 3", 59, 12},   // 50 + 9; 2.5 + 9 = 11.5 rounds to 12
        {5, "LEVEL 4", 62, 14},   // 50 + 12; 14.5 rounds to even 14
        {8, "LEVEL 7", 71, 24},   // past the table: the last row, still 3 more per level
    };
    for (const auto& c : cases) {
        StartAtLevel(c.level - 1);
        const Currency before = Record().currency;
        GainALevel();
        ASSERT_EQ(Record().level, c.level);
        ASSERT_TRUE(Open()) << c.level;
        EXPECT_EQ(Text("txtLevel"), c.shown);
        EXPECT_EQ(Text("Coin/txtPrice"), std::to_string(c.coin)) << c.level;
        EXPECT_EQ(Text("Gem/txtPrice"), std::to_string(c.gem)) << c.level;
        EXPECT_EQ(Record().currency.coin - before.coin, c.coin) << c.level;
        EXPECT_EQ(Record().currency.gem - before.gem, c.gem) << c.level;
        // The file is read before Claim is pressed, which shows that the reward is already stored
        // if the player quits with the panel open.
        EXPECT_EQ(Saved()["currency"]["coin"], Record().currency.coin) << "saved as it opens";

        ClaimByPath();
        EXPECT_EQ(Record().currency.coin - before.coin, c.coin) << "the claim pays nothing more";
        EXPECT_FALSE(panel->IsOpen());
    }
    EXPECT_EQ(claims, 5);
}

TEST_F(LevelUpPanelTest, APickaxeLevelRevealsAndOffersThePickaxe) {
    const auto pickaxe = DATA::FindWeaponSOAccordingMiningPower(1);
    ASSERT_NE(pickaxe, nullptr);
    // The reward pickaxe sits at index 1 without being active, which is the index the saved file
    // is checked at below.
    Record().myWeapons = {{.ID = "1_Pickaxe", .isActive = true, .isUnlock = true, .isEquip = true},
                          {.ID = pickaxe->name}};
    StartAtLevel(4);
    GainALevel();

    eng::GameObject* unlock = driver.Find(std::string(kPanel) + "GroupUnlock/UnlockPickaxe");
    ASSERT_NE(unlock, nullptr);
    EXPECT_TRUE(unlock->activeSelf());
    EXPECT_EQ(Text("GroupUnlock/UnlockPickaxe/nextUpgradeOffer"), "Unlock " + pickaxe->nama);
    EXPECT_EQ(unlock->transform().Find("Image")->gameObject().GetComponent<eng::Image>()->sprite,
              pickaxe->icon);
    EXPECT_TRUE(DATA::d->FindMyWeapon(pickaxe->name)->isActive);
    EXPECT_EQ(Saved()["myWeapons"][1]["isActive"], true);

    ClaimByPath();
    GainALevel();  // level 6 has no pickaxe row of its own: the last row again
    EXPECT_TRUE(unlock->activeSelf());
    // The panel reads the table at the moment of each level-up, so editing the shared last row
    // changes what the next level offers. The reveal has to be switched off again, since the same
    // object was shown for the level before.
    panel->levelUpSO->levelUpScaling.back().isRewardPickaxe = false;
    ClaimByPath();
    GainALevel();
    EXPECT_FALSE(unlock->activeSelf()) << "a level without a pickaxe hides the reveal";
}

TEST_F(LevelUpPanelTest, APickaxeRewardThatMatchesNoPickaxeIsSkipped) {
    // Row 4 is the one used when level 4 is finished, so the unknown mining power is looked up by
    // the single level-up below.
    panel->levelUpSO->levelUpScaling[4].pickaxeReward = 99;
    Record().myWeapons = {{.ID = "2_Pickaxe"}};
    StartAtLevel(4);
    const int coin = Record().currency.coin;
    GainALevel();

    ASSERT_TRUE(Open());
    EXPECT_FALSE(driver.Find(std::string(kPanel) + "GroupUnlock/UnlockPickaxe")->activeSelf());
    EXPECT_TRUE(driver.LogContains("no pickaxe with mining power 99"));
    EXPECT_FALSE(Record().myWeapons[0].isActive);
    EXPECT_EQ(Record().currency.coin - coin, 62) << "the coin and gem are still paid";
    ClaimByPath();
    EXPECT_EQ(claims, 1);
}

// Covers two moments at which a level can arrive: with the panel open and during its closing
// steps. Payment is immediate in both, while the display waits its turn. The totals assume a
// record that starts with no coin or gem.
TEST_F(LevelUpPanelTest, LevelsReachedWhileAPanelIsBusyArePaidOnceAndShownInTurn) {
    StartAtLevel(3);
    GainALevel();  // level 4: 59 coin, 12 gem
    GainALevel();  // level 5: 62 coin, 14 gem, while the first panel is open
    ASSERT_EQ(Record().level, 5);
    EXPECT_EQ(Record().currency.coin, 59 + 62);
    EXPECT_EQ(Record().currency.gem, 12 + 14);
    EXPECT_EQ(Text("txtLevel"), "LEVEL 3") << "the first level shows first";
    EXPECT_EQ(panel->WaitingCount(), 1u);

    ASSERT_TRUE(driver.PressButton(kClaim));
    // The panel is closing here, so this level joins the queue behind level 5 instead of replacing
    // it; both wait until the time advance below.
    GainALevel();  // level 6 during the claim: 65 coin, 17.5 rounds to 18 gem
    EXPECT_EQ(panel->WaitingCount(), 2u);
    driver.Advance(0.3f);

    struct Shown {
        const char* level;
        const char* coin;
    } next[] = {{"LEVEL 4", "62"}, {"LEVEL 5", "65"}};
    // The next waiting level opens by itself once a claim has run out, so no further experience is
    // gained inside this loop.
    for (const auto& shown : next) {
        ASSERT_TRUE(Open()) << shown.level;
        EXPECT_EQ(Text("txtLevel"), shown.level);
        EXPECT_EQ(Text("Coin/txtPrice"), shown.coin);
        ClaimByPath();
    }
    EXPECT_FALSE(panel->IsOpen());
    EXPECT_EQ(claims, 3) << "one claim per level";
    EXPECT_EQ(Record().currency.coin, 59 + 62 + 65) << "claims pay nothing";
    EXPECT_EQ(Record().currency.gem, 12 + 14 + 18);
    EXPECT_EQ(Saved()["currency"]["gem"], 12 + 14 + 18);
}

TEST_F(LevelUpPanelTest, ClaimByPathClosesThePanelWithBurstsToTheCounters) {
    EXPECT_FALSE(driver.PressButton(kClaim)) << "closed until a level-up";
    StartAtLevel(2);
    GainALevel();
    // The panel fades in; a quarter of a second is enough for it to become fully opaque.
    driver.Advance(0.25f);
    EXPECT_FLOAT_EQ(group->alpha, 1);

    ASSERT_TRUE(driver.PressButton(kClaim));
    EXPECT_FALSE(group->blocksRaycasts) << "input is let through at once";
    EXPECT_FALSE(driver.PressButton(kClaim)) << "one claim per opening";
    EXPECT_EQ(claims, 1);
    EXPECT_EQ(driver.Find("Canvas/HUD/Coin/txtValue")->GetComponent<eng::Text>()->text,
              std::to_string(Record().currency.coin));
    // Two children for the coin and two for the gem. They are counted before time advances, while
    // the bursts are still in flight.
    EXPECT_EQ(driver.Find("Canvas/HUD/Bursts")->transform().childCount(), 4u)
        << "a burst and its target for the coin and for the gem";
    driver.Advance(0.3f);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_TRUE(std::ranges::any_of(eng::AudioLog::plays(), [](const eng::AudioLog::Play& play) {
        return play.clip == "SFX/Clips/claim";
    }));
}

// The caps seen here are level 10 in the first world and 20 in the second; level 30 in the third
// keeps the board. The recorded world is often behind the loaded scene on purpose: level 12 in
// "Gameplay 2" with world 1 recorded would be hidden if the old world's cap were applied.
TEST(LevelUpRequestPanel, HiddenOnlyAtTheWorldsLevelCap) {
    Driver driver;
    SpawnBootObjects(driver);
    struct Case {
        const char* scene;
        int level;
        int recordedWorld;  // the world the record last saw
        bool hidden;
    } cases[] = {
        {"Gameplay 1", 9, 1, false},  {"Gameplay 1", 10, 0, true}, {"Gameplay 2", 12, 1, false},
        {"Gameplay 2", 19, 2, false}, {"Gameplay 2", 20, 2, true}, {"Gameplay 3", 30, 2, false},
    };
    for (const auto& c : cases) {
        // Level and world are written before the scene loads, so the board is judged on them from
        // its first frame.
        Record().level = c.level;
        Record().playerWorld = c.recordedWorld;
        driver.LoadScene(c.scene);
        ASSERT_TRUE(LevelUpManager::Instance) << c.scene;
        driver.Step();
        eng::GameObject* board = driver.Find("Canvas/RequestBoard");
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(!board->activeSelf(), c.hidden) << c.scene << " at level " << c.level;
    }
}

TEST_F(LevelUpPanelTest, ReachingTheFirstWorldsCapHidesTheRequestPanelAtOnce) {
    eng::GameObject* board = driver.Find("Canvas/RequestBoard");
    ASSERT_NE(board, nullptr);
    // Starts two levels below the cap, so one step shows that level 9 keeps the board and the next
    // that level 10 hides it without a reload.
    StartAtLevel(8);
    GainALevel();
    EXPECT_TRUE(board->activeSelf()) << "level 9";
    ClaimByPath();
    GainALevel();
    EXPECT_FALSE(board->activeSelf()) << "level 10 in world 1";
}
