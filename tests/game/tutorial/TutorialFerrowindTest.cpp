/*
 * Runs the tutorial inside loaded game scenes and checks its stages, pauses, panels and saves.
 * Enter spawns the record holder, lets the test edit the record, and only then loads the world,
 * because the tutorial acts on the record as the world starts. After that a test raises stages
 * directly, presses buttons, taps keys or advances time, and compares the live record, the save
 * file, the time scale and the panels. The record, the tutorial instance and the time scale are
 * reached through statics. The tests outside the fixture make their own driver, to boot from a
 * save file or to load several worlds in turn.
 */
#include "game/tutorial/TutorialFerrowind.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>

#include "SoundPlayer.h"
#include "engine/assets/Json.h"
#include "engine/core/PauseOwner.h"
#include "engine/core/Time.h"
#include "engine/io/Files.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/DATA.h"
#include "game/meta/LevelUpManager.h"

using eng::testing::Driver;

namespace {

constexpr const char* kTutorial = "Canvas/Tutorial/";
constexpr const char* kPickaxeButton = "Canvas/HUD/PickaxeMenuButton";
constexpr const char* kShopButton = "Canvas/HUD/ShopMenuButton";
constexpr const char* kCloseMenu = "Canvas/WeaponMenu/Menu/Window/btnClose";
constexpr const char* kClaim = "Canvas/LevelUpPanel/Popup/Button_Claim";

// The live record, looked up at each call. It needs a DATA object to have been spawned or loaded
// first.
PlayerData& Record() {
    return DATA::d->playerData;
}

// Reads the file afresh at each call, so it shows what has really been written and not what the
// record holds. A file that can't be read counts as an empty object.
eng::Json Saved() {
    return eng::Json::parse(eng::Files::Read(DATA::SavePath()).value_or("{}"));
}

// Counts lines that equal the text in full, over the whole log so far. A caller that repeats an
// action has to compare with an earlier count.
int LinesSaying(const Driver& driver, std::string_view text) {
    return static_cast<int>(
        std::ranges::count_if(driver.log(), [&](const eng::LogLine& line) { return line.text == text; }));
}

// A mining world on a record the test sets up before the world starts.
class FirstWorldTutorial : public ::testing::Test {
protected:
    void Enter(const std::function<void(PlayerData&)>& setUp = {}, const char* scene = "Gameplay 1") {
        // The record is edited before the scene loads; a change made after that would come too
        // late for what the tutorial decides at its start, such as which buttons are locked.
        PlayerData& record = driver.Spawn<DATA>("DATA").playerData;
        if (setUp) setUp(record);
        driver.Build([&] { SpawnSoundPlayer(driver); });
        driver.LoadScene(scene);
        // One frame runs so that the tutorial has started before its instance is handed to the
        // test.
        driver.Step();
        tutorial = TutorialFerrowind::Instance.get();
        ASSERT_NE(tutorial, nullptr);
    }

    // The record at `stage`, not finished, as if the tutorial had got there.
    void At(int stage) const {
        // Changes the record alone, not the save file or the tutorial's own stage field.
        // UpdateTutorial judges a new stage against the record, so this is enough to set up a
        // case.
        Record().tutorialFinish = false;
        Record().tutorialStage = stage;
    }

    eng::GameObject& Object(std::string_view path) const {
        eng::GameObject* object = driver.Find(path);
        EXPECT_NE(object, nullptr) << path;
        return *object;
    }
    eng::CanvasGroup& Panel(std::string_view name) const {
        return *Object(kTutorial + std::string(name)).GetComponent<eng::CanvasGroup>();
    }
    bool Locked(std::string_view button) const {
        const std::string path(button);
        // All three signs must show: the lock, the level badge and the greyed icon. A false result
        // therefore says only that at least one of them is off.
        return Object(path + "/Lock").activeSelf() && Object(path + "/LevelBadge").activeSelf() &&
               Object(path + "/Icon").GetComponent<eng::Image>()->color == eng::Color{0.5f, 0.5f, 0.5f, 1};
    }
    bool Pressable(std::string_view button) const {
        // Separate from Locked, which reads only the looks: stage 11 blocks both menu buttons
        // through this flag.
        return Object(button).GetComponent<eng::Button>()->interactable;
    }

    Driver driver;
    // Belongs to the loaded world, so it has to be fetched again from Instance after a world
    // restarts.
    TutorialFerrowind* tutorial = nullptr;
};

}  // namespace

// A stage is taken when it is the saved one plus 1, as with 2 to 3. Two stages bend the rule: 0 is
// taken again while 0 is saved, and 4 may come early, even from 0, but not again once 4 or more is
// saved.
TEST_F(FirstWorldTutorial, TakesAStageOnlyWhenItFollowsTheSavedOne) {
    Enter([](PlayerData& record) { record.tutorialStage = 1; });
    struct Case {
        const char* name;
        int saved;
        int stage;
        bool taken;
    } cases[] = {
        {"the next stage", 2, 3, true},
        {"stage 0 again on a new record", 0, 0, true},
        {"stage 0 once stage 1 is saved", 1, 0, false},
        {"the drop area before the bag was full", 1, 4, true},
        {"the drop area from stage 0", 0, 4, true},
        {"the drop area again at 4", 4, 4, false},
        {"a repeat of the current stage", 3, 3, false},
        {"a stage below the saved one", 6, 5, false},
        {"a stage two ahead", 5, 7, false},
        {"the drop area after it", 6, 4, false},
    };
    for (const Case& c : cases) {
        At(c.saved);
        const std::string line = "Tutorial Stage " + std::to_string(c.stage);
        // Stage 4 is taken twice in the table, so its line may already be in the log; only the
        // change in the count tells whether this call wrote one.
        const int before = LinesSaying(driver, line);
        tutorial->UpdateTutorial(c.stage);
        EXPECT_EQ(Record().tutorialStage, c.taken ? c.stage : c.saved) << c.name;
        EXPECT_EQ(LinesSaying(driver, line), before + (c.taken ? 1 : 0)) << c.name;
        if (c.taken) {
            EXPECT_EQ(Saved()["tutorialStage"], c.stage) << c.name << ": saved at once";
            EXPECT_EQ(tutorial->tutorialStage, c.stage) << c.name;
        }
        // No row reaches stage 13, so none may finish the tutorial.
        EXPECT_FALSE(Record().tutorialFinish) << c.name;
    }
}

TEST_F(FirstWorldTutorial, TheLastStageFinishesTheTutorialAndNothingShowsAfterIt) {
    Enter([](PlayerData& record) { record.tutorialStage = 12; });
    tutorial->UpdateTutorial(13);
    EXPECT_TRUE(Record().tutorialFinish);
    EXPECT_EQ(Record().tutorialStage, 13);
    const eng::Json saved = Saved();
    EXPECT_EQ(saved["tutorialFinish"], true);
    EXPECT_EQ(saved["tutorialStage"], 13);
    EXPECT_EQ(LinesSaying(driver, "Tutorial Stage 13"), 0) << "the finishing path writes no line";
    EXPECT_EQ(eng::Time::timeScale, 1);
    EXPECT_FALSE(tutorial->onTutorial);

    // Once finished, every stage is refused: 0 and 4, which otherwise have exceptions, 12 and 13
    // at or below the saved one, and 14, which would be next in line.
    for (int stage : {0, 4, 12, 13, 14}) {
        tutorial->UpdateTutorial(stage);
        EXPECT_EQ(Record().tutorialStage, 13) << stage;
        EXPECT_EQ(eng::Time::timeScale, 1) << stage;
        EXPECT_FALSE(tutorial->onTutorial) << stage;
    }
}

// A stage past the last one, saved or raised, finishes the tutorial and pauses nothing.
TEST_F(FirstWorldTutorial, AStagePastTheLastCountsAsFinishedWithoutAPause) {
    // The world's start itself corrects the record: 40 lies past the last stage, 13, so the
    // tutorial is marked finished and the file written before the test makes any call.
    Enter([](PlayerData& record) { record.tutorialStage = 40; });
    EXPECT_TRUE(Record().tutorialFinish);
    EXPECT_EQ(Saved()["tutorialFinish"], true);
    EXPECT_TRUE(driver.LogContains("Tutorial: saved stage 40 is past the last; counted as finished"));
    driver.Advance(2);  // past the hub's stage 0
    EXPECT_EQ(eng::Time::timeScale, 1);
    EXPECT_EQ(Panel("FirstTimePlaying").alpha, 0);
    EXPECT_FALSE(Locked(kPickaxeButton));
    EXPECT_FALSE(Locked(kShopButton));

    // Clears the finished flag, so the raised stage is tested apart from the saved one. 20 does
    // not follow 12, yet it finishes the tutorial instead of being refused.
    At(12);
    tutorial->UpdateTutorial(20);
    EXPECT_TRUE(Record().tutorialFinish);
    EXPECT_EQ(eng::Time::timeScale, 1) << "a stage with nothing to show never pauses";
    EXPECT_FALSE(tutorial->onTutorial);
    // Looks at the pause request itself, since a time scale of 1 alone would not show whether the
    // tutorial still holds one.
    EXPECT_FALSE(eng::PauseOwner::IsRequesting(*tutorial));
}

TEST_F(FirstWorldTutorial, ANewRecordIsWelcomedASecondAfterTheWorldStartsAndTheCloseLeadsOn) {
    Enter();
    EXPECT_TRUE(Locked(kPickaxeButton));
    EXPECT_TRUE(Locked(kShopButton));
    // The two advances straddle the one-second mark: about 0.9 s in nothing has happened, about
    // 1.3 s in the welcome is up and faded in.
    driver.Advance(0.9f);
    EXPECT_EQ(eng::Time::timeScale, 1);
    driver.Advance(0.4f);
    EXPECT_EQ(eng::Time::timeScale, 0);
    EXPECT_TRUE(tutorial->onTutorial);
    EXPECT_FLOAT_EQ(Panel("FirstTimePlaying").alpha, 1) << "faded in on real time";
    EXPECT_TRUE(Panel("FirstTimePlaying").blocksRaycasts);

    // Asserted, because everything below depends on the close having worked.
    ASSERT_TRUE(driver.PressButton("Canvas/Tutorial/FirstTimePlaying/Close"));
    EXPECT_EQ(eng::Time::timeScale, 1);
    EXPECT_FALSE(tutorial->onTutorial);
    EXPECT_FALSE(Panel("FirstTimePlaying").blocksRaycasts);
    // The next stage follows about 1.5 s after the close: at 1.45 s the record still says 0, at
    // 1.55 s it says 1.
    driver.Advance(1.45f);
    EXPECT_EQ(Record().tutorialStage, 0);
    driver.Advance(0.1f);
    EXPECT_EQ(Record().tutorialStage, 1);
    EXPECT_EQ(eng::Time::timeScale, 0);

    // The guide comes in before its close answers.
    auto& close = *Object("Canvas/Tutorial/Tutorial1/Close").GetComponent<eng::Button>();
    // The game is paused at this point, so the entrance and the wait before the close answers must
    // both run on real time.
    EXPECT_FALSE(close.interactable);
    driver.Advance(0.25f);
    EXPECT_TRUE(close.interactable);
    driver.Advance(0.5f);
    const auto& dialog = Object("Canvas/Tutorial/Tutorial1/Dialog").transform();
    EXPECT_NEAR(dialog.localScale().x, 1, 1e-3f);
    // The angle between rotations ignores whole turns, so a dialog that has spun all the way round
    // counts as upright.
    EXPECT_LT(eng::Angle(dialog.localRotation(), eng::IdentityRotation()), 0.01f) << "a whole turn from 10";
    EXPECT_NEAR(dialog.gameObject().GetComponent<eng::RectTransform>()->anchoredPosition.x, 80, 1e-3f);
}

// The welcome holds the touches; the next stage's panel takes over and the welcome lets go.
TEST_F(FirstWorldTutorial, HiddenPanelsStopHoldingTheTouches) {
    Enter([](PlayerData& record) { record.tutorialStage = 1; });
    // Puts the record at stage 1 whatever the world's start did with it, so that stage 2 is the
    // next one.
    At(1);
    tutorial->UpdateTutorial(2);
    driver.Advance(0.3f);
    EXPECT_TRUE(Panel("Tutorial2").blocksRaycasts);
    // No close is pressed and no time passes before the checks: the old panel must vanish and stop
    // taking touches within this call, and the new one must take them at once.
    tutorial->UpdateTutorial(3);
    EXPECT_EQ(Panel("Tutorial2").alpha, 0);
    EXPECT_FALSE(Panel("Tutorial2").blocksRaycasts);
    EXPECT_TRUE(Panel("Tutorial3").blocksRaycasts);
}

TEST_F(FirstWorldTutorial, StageElevenComesWithTheThousandthCoin) {
    Enter([](PlayerData& record) {
        record.tutorialStage = 10;
        record.currency.coin = 999;
    });
    EXPECT_TRUE(Pressable(kShopButton));
    driver.Step(3);
    EXPECT_EQ(Record().tutorialStage, 10) << "999 coins";
    // The coins are written straight into the record with no call to the tutorial, so it has to
    // notice them by itself in the next frame.
    Record().currency.coin = 1000;
    driver.Step();
    EXPECT_EQ(Record().tutorialStage, 11);
    EXPECT_EQ(eng::Time::timeScale, 0);
    EXPECT_TRUE(Object("Canvas/Tutorial/ArrowTutorial11").activeSelf());
    EXPECT_FALSE(Pressable(kPickaxeButton));
    EXPECT_FALSE(Pressable(kShopButton));
    driver.Advance(0.5f);

    // Two pages: the first's close turns to the second, the second's returns play.
    ASSERT_TRUE(driver.PressButton("Canvas/Tutorial/Tutorial11/Tahap0/Close"));
    EXPECT_FALSE(Object("Canvas/Tutorial/Tutorial11/Tahap0").activeSelf());
    EXPECT_TRUE(Object("Canvas/Tutorial/Tutorial11/Tahap1").activeSelf());
    EXPECT_EQ(eng::Time::timeScale, 0);
    // Gives the second page time to come in, as its close is pressed next.
    driver.Advance(0.5f);
    ASSERT_TRUE(driver.PressButton("Canvas/Tutorial/Tutorial11/Tahap1/Close"));
    EXPECT_EQ(eng::Time::timeScale, 1);
    EXPECT_FALSE(tutorial->onTutorial);
    EXPECT_TRUE(Object("Canvas/Tutorial/ArrowTutorial11").activeSelf()) << "until the next check";
    EXPECT_EQ(Record().tutorialStage, 11);
}

// Stages 7 and 8 hold the pause until a purchase; a menu closed without one gives play back.
TEST_F(FirstWorldTutorial, ThePickaxeMenuClosedWithoutAPurchaseReturnsPlay) {
    Enter([](PlayerData& record) { record.tutorialStage = 6; });
    At(6);
    tutorial->UpdateTutorial(7);
    EXPECT_EQ(eng::Time::timeScale, 0);
    EXPECT_FALSE(Locked(kPickaxeButton));
    EXPECT_TRUE(Locked(kShopButton));
    driver.Advance(0.3f);

    // The hand sits below the button, then bobs in whole reference pixels.
    const auto& hand = *Object("Canvas/Tutorial/Tutorial7/HandPointer").GetComponent<eng::RectTransform>();
    const auto& button = *Object(kPickaxeButton).GetComponent<eng::RectTransform>();
    // Turns reference pixels into screen pixels, so the distances below hold at whatever size the
    // canvas is drawn.
    const float scale = eng::RectTransform::ScaleFactorOf(Object(kPickaxeButton));
    float low = hand.screenPosition().y, high = low;
    // The time scale is still 0 here, so the bobbing has to run on real time for the hand to move
    // at all.
    for (int frame = 0; frame < 60; ++frame) {
        driver.Step();
        EXPECT_EQ(hand.anchoredPosition.y, std::round(hand.anchoredPosition.y));
        low = std::min(low, hand.screenPosition().y);
        high = std::max(high, hand.screenPosition().y);
    }
    EXPECT_NEAR(hand.screenPosition().x, button.GetScreenRect().center().x, 0.5f);
    // At a scale of 1 and a button centred at height 500, the hand's lowest point is 400 and its
    // highest 420. The tolerance is one reference pixel, which leaves room for the rounding to
    // whole pixels.
    EXPECT_NEAR(low, button.GetScreenRect().center().y - 100 * scale, scale);
    EXPECT_NEAR(high - low, 20 * scale, scale);

    ASSERT_TRUE(driver.PressButton(kPickaxeButton));
    EXPECT_EQ(Record().tutorialStage, 8);
    driver.Advance(0.3f);
    EXPECT_FLOAT_EQ(Panel("Tutorial8").alpha, 1);
    EXPECT_EQ(eng::Time::timeScale, 0);
    // Closing the menu ends the pause and hides the guide but leaves the stage at 8, so the step
    // is not counted as done.
    ASSERT_TRUE(driver.PressButton(kCloseMenu));
    EXPECT_EQ(eng::Time::timeScale, 1);
    EXPECT_FALSE(tutorial->onTutorial);
    EXPECT_EQ(Panel("Tutorial8").alpha, 0);
    EXPECT_EQ(Record().tutorialStage, 8) << "the purchase is still to come";
}

// Two levels reached before the first claim: the claim of the level-2 panel still reveals.
TEST_F(FirstWorldTutorial, TheLevelTwoClaimRevealsThePickaxeMenuAfterALevelJump) {
    Enter([](PlayerData& record) {
        record.tutorialStage = 6;
        record.level = 1;
    });
    // Each pass works out the next level's threshold and adds exactly what is lacking, so two
    // passes lift the record from level 1 to 3.
    for (int gain = 0; gain < 2; ++gain) {
        DATA::d->CalculateNextExp();
        DATA::d->AddExp(DATA::d->NextEXP - Record().exp);
    }
    ASSERT_EQ(Record().level, 3);
    // The panels come one after another: the record is already at 3 while the panel still shows 2,
    // and the claim for 3 follows.
    ASSERT_EQ(LevelUpManager::Instance->ShownLevel(), 2);
    ASSERT_TRUE(driver.PressButton(kClaim));
    driver.Advance(0.5f);
    ASSERT_EQ(LevelUpManager::Instance->ShownLevel(), 3);
    ASSERT_TRUE(driver.PressButton(kClaim));
    driver.Advance(1.6f);
    EXPECT_FLOAT_EQ(Object("Canvas/Tutorial/RewardPanelPickaxe").GetComponent<eng::CanvasGroup>()->alpha, 1);
    ASSERT_TRUE(driver.StepUntil([] { return Record().tutorialStage == 7; }, 6));
    // Two claims were made, but the stage may be raised only once.
    EXPECT_EQ(LinesSaying(driver, "Tutorial Stage 7"), 1);
    // Its icon flew onto the button and took the size of the button's own icon.
    const auto& icon = *Object("Canvas/Tutorial/RewardPanelPickaxe/Icon").GetComponent<eng::RectTransform>();
    const auto& button = *Object(kPickaxeButton).GetComponent<eng::RectTransform>();
    // The icon must end on the button's centre, to within half a pixel.
    EXPECT_NEAR(icon.screenPosition().x, button.GetScreenRect().center().x, 0.5f);
    EXPECT_NEAR(icon.screenPosition().y, button.GetScreenRect().center().y, 0.5f);
    EXPECT_EQ(icon.sizeDelta,
              Object(std::string(kPickaxeButton) + "/Icon").GetComponent<eng::RectTransform>()->sizeDelta);
    EXPECT_TRUE(Object("Canvas/Tutorial/RewardPanelPickaxe/Keterangan").activeSelf());
    EXPECT_FALSE(Locked(kPickaxeButton));
    // The welcome pauses with onTutorial true; here the game is paused with it false. The flag and
    // the pause can't stand in for each other.
    EXPECT_FALSE(tutorial->onTutorial);
    EXPECT_EQ(eng::Time::timeScale, 0) << "stage 7 waits for the menu";
}

TEST_F(FirstWorldTutorial, SkippingFinishesAtOnceAndEquipsTheSecondPickaxeOrWhatThereIs) {
    Enter();
    struct Case {
        size_t records;
        // An index into the records. The second one, index 1, is preferred; a lone record is
        // equipped instead, and an empty list leaves nothing to equip.
        int equipped;  // -1: none
        bool logged;
    } cases[] = {{3, 1, false}, {1, 0, true}, {0, -1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.records) + " pickaxe records");
        // The previous round finished the tutorial, so the record is set back first. Stage 2 then
        // pauses the game, and the skip has to end that pause.
        At(1);
        tutorial->UpdateTutorial(2);
        ASSERT_EQ(eng::Time::timeScale, 0);
        Record().myWeapons.clear();
        for (size_t i = 0; i < c.records; ++i)
            Record().myWeapons.push_back({std::to_string(i + 1) + "_Pickaxe", false, false, i == 0});
        // Each round's skip adds 1000 to the same record, so the expected sum starts from the
        // present amount. The level is set rather than raised and stays 2 in every round.
        const int coins = Record().currency.coin;
        // The count is part of the text, so a line logged in an earlier round can't satisfy a
        // later one.
        const std::string line =
            "Tutorial skip: " + std::to_string(c.records) + " pickaxe records, no second one to equip";
        tutorial->SkipTutorial();
        EXPECT_EQ(eng::Time::timeScale, 1);
        EXPECT_EQ(Panel("Tutorial2").alpha, 0);
        const eng::Json saved = Saved();
        EXPECT_EQ(saved["tutorialFinish"], true);
        EXPECT_EQ(saved["tutorialStage"], 13);
        EXPECT_EQ(saved["level"], 2);
        EXPECT_EQ(saved["levelBaseCamp"], 2);
        EXPECT_EQ(saved["currency"]["coin"], coins + 1000);
        ASSERT_EQ(saved["myWeapons"].size(), c.records);
        for (size_t i = 0; i < c.records; ++i) {
            const bool equipped = static_cast<int>(i) == c.equipped;
            EXPECT_EQ(saved["myWeapons"][i]["isEquip"], equipped) << i;
            if (equipped) {
                EXPECT_EQ(saved["myWeapons"][i]["isUnlock"], true);
                EXPECT_EQ(saved["myWeapons"][i]["isActive"], true);
            }
        }
        EXPECT_EQ(driver.LogContains(line), c.logged);
        // The world starts again with the tutorial done.
        driver.Step(2);
        // The skip restarted the world, so the old pointer is replaced before the next round uses
        // it.
        tutorial = TutorialFerrowind::Instance.get();
        ASSERT_NE(tutorial, nullptr);
        EXPECT_EQ(tutorial->tutorialStage, 13);
    }
}

TEST_F(FirstWorldTutorial, TheDeveloperKeysFillTheStockLevelUpAndSkip) {
    Enter([](PlayerData& record) {
        record.tutorialStage = 3;
        record.hasilOlah = {{"Brick", 5, true}};
    });
    // The key adds 999 of each product. Brick starts at 5 and ends at 1004; products the record
    // did not have are created with 999.
    driver.TapKey(eng::KeyCode::U);
    for (const char* product : {"Brick", "Copper Ingot", "Iron Ingot", "Gold Nugget", "Titanium Ingot",
                                "Cut Diamond", "Coral Block", "Obsidian Block"}) {
        const Storage* owned = DATA::d->FindHasilOlah(product);
        ASSERT_NE(owned, nullptr) << product;
        EXPECT_EQ(owned->amount, std::string_view(product) == "Brick" ? 1004 : 999) << product;
    }

    const int coins = Record().currency.coin;
    driver.TapKey(eng::KeyCode::Alpha2);
    EXPECT_EQ(Record().level, 10);
    EXPECT_EQ(Record().currency.coin, coins + 99999 + 352) << "and the level-10 panel's reward";
    // The loop indexes nine pickaxes, so there must be at least that many. The first nine are
    // unlocked and active and only the ninth, index 8, is equipped; further ones need only be
    // unequipped.
    ASSERT_GE(Record().myWeapons.size(), 9u);
    for (size_t i = 0; i < Record().myWeapons.size(); ++i) {
        const MyWeapon& pickaxe = Record().myWeapons[i];
        if (i < 9) {
            EXPECT_TRUE(pickaxe.isUnlock && pickaxe.isActive) << i;
        }
        EXPECT_EQ(pickaxe.isEquip, i == 8) << i;
    }
    EXPECT_TRUE(LevelUpManager::Instance->IsOpen());

    // The skip key has to work even though the level-up panel is still open.
    driver.TapKey(eng::KeyCode::K);
    EXPECT_TRUE(Record().tutorialFinish);
    EXPECT_EQ(Record().tutorialStage, 13);
}

TEST_F(FirstWorldTutorial, OutsideTheFirstWorldTheMenuButtonsAreLeftAlone) {
    Enter({}, "Gameplay 2");
    // Longer than the one second after which the first world asks for the welcome.
    driver.Advance(1.5f);
    EXPECT_EQ(Record().tutorialStage, 0);
    EXPECT_FALSE(Locked(kPickaxeButton));
    EXPECT_FALSE(Locked(kShopButton));
    EXPECT_TRUE(Pressable(kPickaxeButton));
}

TEST_F(FirstWorldTutorial, TheDeveloperStripAddsCoinsAndExperienceAndSkips) {
    Enter([](PlayerData& record) {
        record.tutorialStage = 3;
        record.level = 1;
    });
    // The level was set by hand, so the threshold is worked out again before experience is added.
    DATA::d->CalculateNextExp();
    driver.Advance(1.1f);  // the hub wires its buttons a second in
    const int coins = Record().currency.coin;
    ASSERT_TRUE(driver.PressButton("Canvas/DeveloperStrip/btnAddCoin"));
    EXPECT_EQ(Record().currency.coin, coins + 200);
    ASSERT_TRUE(driver.PressButton("Canvas/DeveloperStrip/btnAddExp"));
    EXPECT_EQ(Record().level, 2) << "10 experience finish the first level";
    ASSERT_TRUE(driver.PressButton("Canvas/DeveloperStrip/btnSkipTutorial"));
    EXPECT_TRUE(Record().tutorialFinish);
    EXPECT_EQ(Saved()["tutorialStage"], 13);
}

TEST_F(FirstWorldTutorial, TheFirstClaimableCardGetsTheHand) {
    Enter([](PlayerData& record) {
        record.tutorialStage = 13;
        record.tutorialFinish = true;
        // With 3 bricks owned, the oven at 6 is out of reach while the wall at 2 and the path at 1
        // can both be claimed. The wall comes first in the list.
        record.requestData = {{"Brick Oven", false, {{"Brick", 6, true}}},
                              {"Brick Wall", false, {{"Brick", 2, true}}},
                              {"Brick Path", false, {{"Brick", 1, true}}}};
        record.hasilOlah = {{"Brick", 3, true}};
    });
    driver.Advance(1);
    const auto hand = [&](const char* card) {
        return Object("Canvas/RequestBoard/Content/" + std::string(card) + "/Parent/HandTutorial")
            .activeSelf();
    };
    // The hand must be hidden beforehand, or finding it shown later would not prove that the call
    // did it.
    ASSERT_FALSE(hand("Brick Wall"));
    tutorial->TutorialCompleteFirstRequest();
    EXPECT_FALSE(hand("Brick Oven")) << "not claimable";
    EXPECT_TRUE(hand("Brick Wall"));
    EXPECT_FALSE(hand("Brick Path")) << "only the first claimable one";
}

// Stage 11 pauses the world on its first frame, while the loading screen still fades out.
TEST(FirstWorldTutorialBoot, AStageShownAtOnceLeavesNoLoadingScreenOverIt) {
    Driver driver;
    // The save is written before the first scene loads, because this test starts from the file and
    // not from a record set up in memory. Stage 10 with 1000 coins meets the condition for stage
    // 11 from the start.
    eng::Files::WriteAtomic(
        DATA::SavePath(),
        R"({"level":2,"currentScene":"Gameplay 1","tutorialStage":10,"currency":{"coin":1000}})");
    driver.LoadScene("_First");
    ASSERT_TRUE(driver.StepUntil([] { return Record().tutorialStage == 11; }, 10));
    EXPECT_EQ(eng::Time::timeScale, 0);
    // The time scale is 0 throughout this wait, so the loading screen can only disappear if its
    // fade runs on real time.
    driver.Advance(0.6f);
    EXPECT_EQ(driver.Find("LoadingScreen/Fader")->GetComponent<eng::CanvasGroup>()->alpha, 0);
}

TEST(FirstWorldTutorialScenes, EveryMiningWorldCarriesTheTutorialWithWhatItLooksUp) {
    const char* const pieces[] = {
        "Tutorial/FirstTimePlaying/Close",
        "Tutorial/Tutorial1/Close",
        "Tutorial/Tutorial1/Dialog/Character",
        "Tutorial/Tutorial2/Close",
        "Tutorial/Tutorial2/Dialog/Character",
        "Tutorial/Tutorial3/Close",
        "Tutorial/Tutorial3/Dialog/Character",
        "Tutorial/Tutorial4/Close",
        "Tutorial/Tutorial4/Dialog/Character",
        "Tutorial/Tutorial5/Dialog/Character",
        "Tutorial/Tutorial7/Dialog/Character",
        "Tutorial/Tutorial7/HandPointer",
        "Tutorial/Tutorial8/HandPointer",
        "Tutorial/Tutorial11/Tahap0/Close",
        "Tutorial/Tutorial11/Tahap0/Dialog/Character",
        "Tutorial/Tutorial11/Tahap1/Close",
        "Tutorial/Tutorial11/Tahap1/Dialog/Character",
        "Tutorial/Tutorial12/Dialog/Character",
        "Tutorial/Tutorial12/HandPointer",
        "Tutorial/RewardPanelPickaxe/Icon",
        "Tutorial/RewardPanelPickaxe/Anim",
        "Tutorial/RewardPanelPickaxe/Keterangan",
        "Tutorial/RewardPanelShop/Icon",
        "Tutorial/RewardPanelShop/Anim",
        "Tutorial/RewardPanelShop/Keterangan",
        "Tutorial/ArrowTutorial11",
        "HUD/ShopMenuButton/Icon",
        "HUD/ShopMenuButton/LevelBadge",
        "HUD/ShopMenuButton/Lock",
        "DeveloperStrip/btnAddExp",
        "DeveloperStrip/btnAddCoin",
        "DeveloperStrip/btnSkipTutorial",
    };
    for (int world = 1; world <= 3; ++world) {
        SCOPED_TRACE(world);
        // A new driver for each world, so nothing from the previous one can satisfy a lookup.
        Driver driver;
        driver.Spawn<DATA>("DATA");
        driver.LoadScene("Gameplay " + std::to_string(world));
        driver.Step();
        const TutorialFerrowind* tutorial = TutorialFerrowind::Instance.get();
        ASSERT_NE(tutorial, nullptr);
        EXPECT_EQ(tutorial->maxTutorialStage, 13);
        for (const char* piece : pieces)
            EXPECT_NE(driver.Find(std::string("Canvas/") + piece), nullptr) << piece;
        // Hidden from the start, yet Find has just returned it: the lookup also reaches inactive
        // objects.
        EXPECT_FALSE(driver.Find("Canvas/Tutorial/RewardPanelShop/Keterangan")->activeSelf());
        // These fields are wired in the scene, so each is compared with the object at the expected
        // path and not merely checked for null.
        EXPECT_EQ(tutorial->pickaxeMenuButton.get(), driver.Find("Canvas/HUD/PickaxeMenuButton"));
        EXPECT_EQ(tutorial->shotMenuButton.get(), driver.Find("Canvas/HUD/ShopMenuButton"));
        EXPECT_EQ(tutorial->requestGroup.get(), driver.Find("Canvas/RequestBoard"));
        for (const eng::CanvasGroup* panel :
             {tutorial->firstTimePlaying.get(), tutorial->tutorial1.get(), tutorial->tutorial2.get(),
              tutorial->tutorial3.get(), tutorial->tutorial4.get(), tutorial->tutorial5.get(),
              tutorial->tutorial7.get(), tutorial->tutorial8.get(), tutorial->tutorial11.get(),
              tutorial->tutorial12.get()}) {
            ASSERT_NE(panel, nullptr);
            // A panel must start both transparent and open to touches passing through; an unseen
            // one that still blocked them would make the buttons beneath it dead.
            EXPECT_EQ(panel->alpha, 0) << panel->gameObject().name();
            EXPECT_FALSE(panel->blocksRaycasts) << panel->gameObject().name();
        }
    }
}

// A world left during a reveal would keep its menu locked for good: the next start reveals again.
TEST(FirstWorldTutorialBoot, AWorldLeftDuringARevealRevealsAgainOnItsNextStart) {
    struct Case {
        // At level 2, a saved 6 leads on to 7 and a saved 9 to 10, each through its reveal. At
        // level 1 nothing has been earned yet, so 6 stays 6.
        int saved, level;
        int after;
    } cases[] = {{6, 2, 7}, {9, 2, 10}, {6, 1, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        Driver driver;
        PlayerData& record = driver.Spawn<DATA>("DATA").playerData;
        record.tutorialStage = c.saved;
        record.level = c.level;
        driver.Build([&] { SpawnSoundPlayer(driver); });
        driver.LoadScene("Gameplay 1");
        // Long enough for a whole reveal to play out and raise its stage.
        driver.Advance(7);
        EXPECT_EQ(Record().tutorialStage, c.after);
    }
}
