/*
 * Checks how a home tutorial stage stored in the player record drives the screens, the area locks,
 * the coin purse and the save, and how a series of steps moves that stage on. Each scenario spawns
 * a DATA object, puts a stage in its record, then loads a scene or adds a TutorialManager and
 * moves time forward by hand. The record has to be filled before the scene loads, because the
 * stage is corrected and acted on as the home starts. Expectations go through the shared DATA::d
 * pointer, the object tree, the driver's log or the save file. Tests that loop over cases build a
 * fresh Driver for each one, so no scene state carries over.
 */
#include "game/tutorial/TutorialManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "SoundPlayer.h"
#include "engine/assets/Json.h"
#include "engine/io/Files.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/core/DATA.h"
#include "game/home/InteractionZone.h"
#include "game/scenes/UiWidgets.h"
#include "game/tutorial/DreamRuns.h"
#include "game/tutorial/TutorialSeries.h"

using eng::GameObject;
using eng::testing::Driver;

namespace {

using namespace UiWidgets;

// These areas are expected to be locked at stages 0 and 5, those in the next list at stage 4. Both
// lists hold names of children of the "Areas" object, which Locked() looks up.
constexpr const char* kDreamAreas[] = {"RelicArea", "WeaponArea", "WakeArea"};
constexpr const char* kRealAreas[] = {"TraderArea", "AchievementArea", "TalentArea", "DevArea"};

// Goes through DATA::d on each call, so it reads the record of the DATA object now in use and
// needs no reference kept from an earlier Driver.
PlayerData& Record() {
    return DATA::d->playerData;
}

// Reads the file back from disk, which tells a stage that was really saved from one changed only
// in memory. A file that can't be read counts as an empty object.
eng::Json Saved() {
    return eng::Json::parse(eng::Files::Read(DATA::SavePath()).value_or("{}"));
}

class HomeTutorial : public ::testing::Test {
protected:
    // The order matters: the record is filled first, then the scene loads, and the single step
    // lets the home react to the stage. Waits measured afterwards with Advance() start from that
    // step.
    void Enter(const std::function<void(PlayerData&)>& setUp, const char* scene = "MainWithUI") {
        PlayerData& record = driver.Spawn<DATA>("DATA").playerData;
        setUp(record);
        driver.Build([&] { SpawnSoundPlayer(driver); });
        driver.LoadScene(scene);
        driver.Step();
    }

    // A screen object is named after its stage number. One that can't be found counts as not
    // shown, so a wrong path would make the negative checks pass.
    bool ScreenShown(int stage) const {
        const GameObject* screen = driver.Find("Canvas/TutorialManager/" + std::to_string(stage));
        return screen && screen->activeSelf();
    }
    // Covers screens 0 to 7 only. Tests compare the result with 1 to prove that no earlier screen
    // stayed open beside the expected one.
    int ScreensShown() const {
        int shown = 0;
        for (int stage = 0; stage <= 7; ++stage) shown += ScreenShown(stage) ? 1 : 0;
        return shown;
    }
    // A lock shows in three places: the interaction zone is disabled, the first child of "Visual"
    // is hidden and "Lock" is visible. All three must agree, or the test fails as half locked; the
    // zone's state is what is returned. The area, its zone and both visual children must exist,
    // since they are used without a null check.
    bool Locked(const char* area) const {
        const GameObject* object = driver.Find(std::string("Areas/") + area);
        const bool zoneOff = !object->GetComponent<Nimbrel::InteractionZone>()->enabled();
        const eng::Transform* visual = object->transform().Find("Visual");
        const bool lookOff = !visual->GetChild(0).gameObject().activeSelf();
        const bool lockOn = visual->Find("Lock")->gameObject().activeSelf();
        EXPECT_TRUE(zoneOff == lookOff && lookOff == lockOn) << area << ": half locked";
        return zoneOff;
    }

    Driver driver;
};

}  // namespace

TEST(HomeTutorialStart, EnteringTheHomeRestartsTheFirstStepsAndResumesSevenAtSix) {
    struct Case {
        int saved;
        int after;
    } cases[] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {-2, 0}, {4, 4}, {6, 6}, {7, 6}, {13, 13}};
    // Stages below 4, negative ones included, go back to 0, and 7 goes back to 6. So 3 becomes 0,
    // while 4, 6 and 13 stay as they are.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        Driver local;
        PlayerData& record = local.Spawn<DATA>("DATA").playerData;
        record.tutorialStage = c.saved;
        local.Build([&] { SpawnSoundPlayer(local); });
        local.LoadScene("MainWithUI");
        local.Step();
        EXPECT_EQ(Record().tutorialStage, c.after);
        // The file is checked only where the stage was corrected, because an unchanged stage gives
        // no reason to expect a write.
        if (c.after != c.saved) {
            EXPECT_EQ(Saved()["tutorialStage"], c.after) << "saved at once";
        }
    }
}

// Stage 0 tops the purse up to 10 through its own rule: a fuller purse and its totals are kept.
TEST(HomeTutorialStart, TheWelcomeTopsThePurseUpToTenAndShowsItsScreenAfterHalfASecond) {
    struct Case {
        int coin, gained;
        int coinAfter, gainedAfter;
    } cases[] = {{25, 40, 25, 40}, {4, 4, 10, 10}, {0, 0, 10, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coin);
        Driver local;
        PlayerData& record = local.Spawn<DATA>("DATA").playerData;
        // Starting at 2 makes the home fall back to stage 0 first, so the top-up is tested on the
        // restart path. A purse of 4 with 4 gained receives 6, which brings both to 10; a purse of
        // 25 with 40 gained receives nothing.
        record.tutorialStage = 2;
        record.currency.coin = c.coin;
        record.currency.coinGained = c.gained;
        local.Build([&] { SpawnSoundPlayer(local); });
        local.LoadScene("MainWithUI");
        local.Step();
        EXPECT_EQ(Record().currency.coin, c.coinAfter);
        EXPECT_EQ(Record().currency.coinGained, c.gainedAfter);
        EXPECT_TRUE(local.Find("DreamHome")->activeSelf()) << "the home switch forced the dream home";
        EXPECT_FALSE(local.Find("Areas")->activeSelf());
        const auto shown = [&] {
            const GameObject* screen = local.Find("Canvas/TutorialManager/0");
            return screen && screen->activeSelf();
        };
        // The two advances bracket the half-second wait: hidden at about 0.45 s, shown at about
        // 0.55 s.
        local.Advance(0.45f);
        EXPECT_FALSE(shown());
        local.Advance(0.1f);
        EXPECT_TRUE(shown());
    }
}

TEST_F(HomeTutorial, TheDreamHomeAndTheRealHomeLockTheirOwnAreas) {
    Enter([](PlayerData& record) { record.tutorialStage = 0; });
    for (const char* area : kDreamAreas) EXPECT_TRUE(Locked(area)) << area;
    for (const char* area : kRealAreas) EXPECT_FALSE(Locked(area)) << area;
    // Writing the field is enough: the manager notices the new stage on the next frame and changes
    // the locks at once, long before the screen appears.
    Record().tutorialStage = 4;
    driver.Step();
    for (const char* area : kRealAreas) EXPECT_TRUE(Locked(area)) << area;
    // The one-second switch and the screen's own wait add up to about two seconds, so the checks
    // fall at about 1.95 s and 2.05 s.
    driver.Advance(1.95f);
    EXPECT_FALSE(ScreenShown(4)) << "the switch to the real home takes 1000 ms before the screen's wait";
    driver.Advance(0.1f);
    EXPECT_TRUE(ScreenShown(4));
    EXPECT_TRUE(driver.Find("Areas")->activeSelf());
    EXPECT_EQ(ScreensShown(), 1);

    // This call must lift the locks of both groups, whichever home set them.
    TutorialManager::tutorialManager->EnableDreamMenu();
    for (const char* area : kDreamAreas) EXPECT_FALSE(Locked(area)) << area;
    for (const char* area : kRealAreas) EXPECT_FALSE(Locked(area)) << area;
}

TEST_F(HomeTutorial, AFinishedFirstWorldRecordSeesNoScreenAndNoLock) {
    Enter([](PlayerData& record) {
        record.tutorialStage = 13;
        // Three coins are below the welcome's ten, so finding 3 at the end proves that the top-up
        // did not run for this stage.
        record.currency.coin = 3;
    });
    driver.Advance(1.5f);
    EXPECT_EQ(ScreensShown(), 0);
    for (const char* area : kDreamAreas) EXPECT_FALSE(Locked(area)) << area;
    for (const char* area : kRealAreas) EXPECT_FALSE(Locked(area)) << area;
    EXPECT_EQ(Record().currency.coin, 3);
}

// The home switch moves 4 on to 5 within the wait of 4's screen: only 5's screen shows.
TEST_F(HomeTutorial, TwoStagesWithinTheWaitShowOnlyTheLatestScreen) {
    Enter([](PlayerData& record) { record.tutorialStage = 4; });
    driver.Advance(0.5f);
    Record().tutorialStage = 5;
    bool fourShown = false;
    // Stepping frame by frame catches screen 4 even if it appeared for a single frame, which one
    // long Advance() would miss.
    for (int frame = 0; frame < 90; ++frame) {
        driver.Step();
        fourShown = fourShown || ScreenShown(4);
    }
    EXPECT_FALSE(fourShown);
    EXPECT_TRUE(ScreenShown(5));
    EXPECT_EQ(ScreensShown(), 1);
    for (const char* area : kDreamAreas) EXPECT_TRUE(Locked(area)) << area;
}

// Outside the home (the dream level's scene), stage 0 starts the dream level's opening once,
// after 100 ms, and no other stage does.
TEST(HomeTutorialStart, OutsideTheHomeStageZeroStartsTheDreamLevelsOpening) {
    // The hook is shared by the whole program, so it is kept here and put back further down. The
    // checks in between are EXPECTs, which let the function carry on after a failure and reach
    // that line.
    const auto gameHook = DreamRuns::RunOpening;
    struct Case {
        int stage;
        int openings;
        bool readAsZero;
    } cases[] = {{0, 1, false}, {-1, 1, true}, {8, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        int openings = 0;
        // The hook counts its runs in a local of this loop pass. The inner scope destroys the
        // Driver before that counter goes away.
        DreamRuns::RunOpening = [&openings]() -> eng::Task {
            ++openings;
            co_return;
        };
        {
            Driver local;
            local.Spawn<DATA>("DATA").playerData.tutorialStage = c.stage;
            local.Spawn<TutorialManager>("TutorialManager");
            local.Step();
            // Checks at about 0.05 s, 0.15 s and 1.15 s show that the opening waits, runs, and
            // does not run again. Stage -1 behaves like 0 but also leaves a log line.
            local.Advance(0.05f);
            EXPECT_EQ(openings, 0) << "after 100 ms";
            local.Advance(0.1f);
            EXPECT_EQ(openings, c.openings);
            local.Advance(1);
            EXPECT_EQ(openings, c.openings) << "once";
            EXPECT_EQ(local.LogContains("Home tutorial: stage -1 read as 0"), c.readAsZero);
        }
    }
    // With no hook set, the manager has to log and skip the opening instead of calling an empty
    // function. The record keeps its default stage, 0, which is what asks for the opening.
    DreamRuns::RunOpening = nullptr;
    {
        Driver local;
        local.Spawn<DATA>("DATA");
        local.Spawn<TutorialManager>("TutorialManager");
        local.Advance(0.2f);
        EXPECT_TRUE(local.LogContains("Tutorial: no dream level opening in this game; skipped"));
    }
    DreamRuns::RunOpening = gameHook;
    Driver local;
    local.Spawn<DATA>("DATA");
    local.Spawn<TutorialManager>("TutorialManager");
    local.Advance(0.2f);
    EXPECT_TRUE(local.LogContains("Tutorial: no dream level in this scene; skipped"))
        << "the game's hook finds no dream level here";
}

namespace {

// A series of three steps on plain objects; the first two close by their buttons.
struct SeriesRig {
    // The flags say whether closing the first or second step may move the tutorial stage on. Only
    // step 0 starts active, and the last step has no button, so it can be closed only through
    // Triggered().
    Driver driver;
    TutorialSeries* series = nullptr;
    GameObject* steps[3] = {};

    explicit SeriesRig(bool firstProgresses, bool secondProgresses) {
        driver.Spawn<DATA>("DATA");
        driver.Build([&] {
            auto& canvas = driver.Spawn("Canvas");
            canvas.AddComponent<eng::Canvas>();
            auto& screen = Child(canvas, "Screen");
            Stretch(screen);
            for (int i = 0; i < 3; ++i) {
                steps[i] = &Widget(screen, "Step" + std::to_string(i), kCenter, {0, 0}, {100, 40});
                if (i < 2) ButtonWidget(*steps[i], "btnOk", kCenter, {0, 0}, {80, 30}, eng::Color::White());
                steps[i]->SetActive(i == 0);
            }
            series = &screen.AddComponent<TutorialSeries>();
            series->tutorialItems = {
                {steps[0], steps[0]->transform().Find("btnOk")->gameObject().GetComponent<eng::Button>(),
                 firstProgresses},
                {steps[1], steps[1]->transform().Find("btnOk")->gameObject().GetComponent<eng::Button>(),
                 secondProgresses},
                {steps[2], nullptr, false}};
        });
        driver.Step();  // the series wires its buttons as it starts
    }
};

}  // namespace

TEST(HomeTutorialSeries, ClosingAStepShowsTheNextAndMovesTheStageOnOnce) {
    SeriesRig rig(true, true);
    DATA::d->playerData.tutorialStage = 1;
    ASSERT_TRUE(rig.driver.PressButton("Canvas/Screen/Step0/btnOk"));
    EXPECT_FALSE(rig.steps[0]->activeSelf());
    EXPECT_TRUE(rig.steps[1]->activeSelf());
    EXPECT_EQ(DATA::d->playerData.tutorialStage, 2);
    EXPECT_EQ(Saved()["tutorialStage"], 2);
    // The second step is also flagged to progress, yet the stage stays at 2 because the first one
    // has already moved it from 1.
    ASSERT_TRUE(rig.driver.PressButton("Canvas/Screen/Step1/btnOk"));
    EXPECT_TRUE(rig.steps[2]->activeSelf());
    EXPECT_EQ(DATA::d->playerData.tutorialStage, 2) << "a series moves the stage on once";
    EXPECT_TRUE(rig.series->isDone);
}

TEST(HomeTutorialSeries, TheLastStepClosesAloneAndAStepOutOfRangeIsIgnored) {
    SeriesRig rig(false, false);
    // Calling Triggered() directly takes the place of the buttons, which the last step lacks. With
    // both flags false, the stage must still be 0 after all three steps close.
    rig.series->Triggered(0);
    rig.series->Triggered(1);
    ASSERT_TRUE(rig.steps[2]->activeSelf());
    rig.series->Triggered(2);
    for (GameObject* step : rig.steps) EXPECT_FALSE(step->activeSelf()) << step->name();
    EXPECT_EQ(DATA::d->playerData.tutorialStage, 0);

    // With three steps the valid indexes are 0 to 2, so 3 and -1 test just past each end. Both
    // must be logged under the name of the series' object and must not reopen a step.
    for (int index : {3, -1}) {
        rig.series->Triggered(index);
        EXPECT_TRUE(rig.driver.LogContains("TutorialSeries 'Screen': no step " + std::to_string(index)));
    }
    for (GameObject* step : rig.steps) EXPECT_FALSE(step->activeSelf()) << step->name();
}
