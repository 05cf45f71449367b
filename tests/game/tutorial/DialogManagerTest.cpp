#include "game/tutorial/DialogManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SoundPlayer.h"
#include "engine/assets/Json.h"
#include "engine/core/GameObject.h"
#include "engine/io/Files.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/combat/RES.h"
#include "game/core/DATA.h"
#include "game/scenes/UiWidgets.h"
#include "game/tutorial/DreamRuns.h"
#include "game/tutorial/TutorialSeries.h"

using eng::GameObject;
using eng::testing::Driver;

namespace {

using namespace UiWidgets;

bool InputActive() {
    return RES::InputChannel()->IsActive;
}

// A screen whose series has the box as its first step and two plain steps after it; the dream
// runs' operations are counted while the rig lives.
struct DialogRig {
    Driver driver;
    GameObject* screen = nullptr;
    GameObject* second = nullptr;
    GameObject* third = nullptr;
    int selesai = 0, end1 = 0, unlocks = 0;
    std::vector<int> girlCamera;

    DialogRig() {
        driver.Spawn<DATA>("DATA");
        driver.Build([&] {
            SpawnSoundPlayer(driver);
            auto& canvas = driver.Spawn("Canvas");
            canvas.AddComponent<eng::Canvas>();
            screen = &Child(canvas, "Screen");
            Stretch(*screen);
            second = &Widget(*screen, "Second", kCenter, {0, 0}, {10, 10});
            third = &Widget(*screen, "Third", kCenter, {0, 0}, {10, 10});
            second->SetActive(false);
            third->SetActive(false);
        });
        RES::InputChannel()->IsActive = true;  // as the player mover leaves it
        saved = {DreamRuns::SelesaiDialog, DreamRuns::End1, DreamRuns::Unlock, DreamRuns::GirlCameraPriority};
        DreamRuns::SelesaiDialog = [this] { ++selesai; };
        DreamRuns::End1 = [this] { ++end1; };
        DreamRuns::Unlock = [this] { ++unlocks; };
        DreamRuns::GirlCameraPriority = [this](int priority) { girlCamera.push_back(priority); };
    }
    ~DialogRig() {
        DreamRuns::SelesaiDialog = saved.selesai;
        DreamRuns::End1 = saved.end1;
        DreamRuns::Unlock = saved.unlock;
        DreamRuns::GirlCameraPriority = saved.girlCamera;
    }
    // The game's own hooks, put back when the rig goes.
    struct Hooks {
        std::function<void()> selesai, end1, unlock;
        std::function<void(int)> girlCamera;
    } saved;

    // A hidden box under `parent` (the screen when null); the series is made with the first box.
    DialogManager& AddBox(const std::string& id, std::vector<std::string> lines,
                          GameObject* parent = nullptr) {
        DialogManager* box = nullptr;
        driver.Build([&] {
            auto& object = Widget(parent ? *parent : *screen, "Dialog_" + id, kBottom, {0, 0}, {700, 160});
            object.SetActive(false);
            box = &object.AddComponent<DialogManager>();
            box->id = id;
            box->dialogLines = std::move(lines);
            box->dialogText = Label(object, "txtDialog", kCenter, {0, 0}, {600, 120}, 24);
            box->nextBtn = ButtonWidget(object, "btnNext", kBottom, {0, 0}, {100, 40}, eng::Color::White())
                               .GetComponent<eng::Button>();
            if (!parent && !screen->GetComponent<TutorialSeries>())
                screen->AddComponent<TutorialSeries>().tutorialItems = {
                    {&object, nullptr, false}, {second, nullptr, false}, {third, nullptr, false}};
        });
        return *box;
    }

    std::string Shown(const DialogManager& box) const { return box.dialogText->text; }
    void Tap(const DialogManager& box) {
        ASSERT_TRUE(driver.PressButton("Canvas/Screen/" + box.gameObject().name() + "/btnNext"))
            << box.gameObject().name();
        driver.Step();
    }
};

}  // namespace

TEST(DialogManager, ShowsItsLinesInTurnAndHoldsThePlayerUntilAMomentAfterTheLast) {
    DialogRig rig;
    DialogManager& box = rig.AddBox("opening", {"First line.", "Second line.", "Last line."});
    box.gameObject().SetActive(true);
    EXPECT_FALSE(InputActive());
    EXPECT_EQ(rig.Shown(box), "First line.");
    rig.Tap(box);
    EXPECT_EQ(rig.Shown(box), "Second line.");
    EXPECT_TRUE(box.gameObject().activeSelf());

    RES::InputChannel()->IsActive = true;  // something else lets go: the box holds again
    rig.driver.Step();
    EXPECT_FALSE(InputActive());

    rig.Tap(box);
    rig.Tap(box);
    EXPECT_FALSE(box.gameObject().activeSelf()) << "hidden after its last line";
    EXPECT_TRUE(rig.second->activeSelf()) << "its series moved on to the next step";
    EXPECT_TRUE(eng::Files::Exists(DATA::SavePath()));
    rig.driver.Advance(0.15f);
    EXPECT_FALSE(InputActive());
    rig.driver.Advance(0.07f);
    EXPECT_TRUE(InputActive());
}

TEST(DialogManager, ABoxWithOneLineOrNoneEndsOnTheFirstTap) {
    for (const std::vector<std::string>& lines :
         {std::vector<std::string>{"Only line."}, std::vector<std::string>{}}) {
        SCOPED_TRACE(std::to_string(lines.size()) + " lines");
        DialogRig rig;
        DialogManager& box = rig.AddBox("opening1", lines);
        box.gameObject().SetActive(true);
        EXPECT_EQ(rig.Shown(box), lines.empty() ? "" : "Only line.");
        rig.Tap(box);
        EXPECT_FALSE(box.gameObject().activeSelf());
        EXPECT_TRUE(rig.second->activeSelf());
    }
}

TEST(DialogManager, EachKeyEndsWithItsOwnEffect) {
    struct Case {
        const char* id;
        const char* step;  // the series' step shown after, null for none
        int selesai, end1, unlocks;
        std::vector<int> girlCamera;
    } cases[] = {
        {"opening", "Second", 0, 0, 0, {}},     {"openingGirl1", "Second", 0, 0, 0, {0}},
        {"openingGirl2", "Third", 1, 0, 0, {}}, {"end1", nullptr, 0, 1, 0, {}},
        {"opening1", "Second", 0, 0, 0, {}},    {"opening2", nullptr, 0, 0, 0, {}},
        {"opening3", nullptr, 0, 0, 0, {}},     {"opening4", nullptr, 0, 0, 1, {}},
        {"Opening", nullptr, 0, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        DialogRig rig;
        DialogManager& box = rig.AddBox(c.id, {"A line."});
        box.gameObject().SetActive(true);
        rig.Tap(box);
        EXPECT_EQ(rig.second->activeSelf(), c.step && std::string(c.step) == "Second");
        EXPECT_EQ(rig.third->activeSelf(), c.step && std::string(c.step) == "Third");
        EXPECT_EQ(rig.selesai, c.selesai);
        EXPECT_EQ(rig.end1, c.end1);
        EXPECT_EQ(rig.unlocks, c.unlocks);
        EXPECT_EQ(rig.girlCamera, c.girlCamera);
    }
}

TEST(DialogManager, TheLastHomeBoxEndsStageSevenAndRevealsAtAnyStage) {
    for (int stage : {7, 5}) {
        SCOPED_TRACE(stage);
        DialogRig rig;
        DATA::d->playerData.tutorialStage = stage;
        DialogManager& box = rig.AddBox("opening4", {"A line."});
        box.gameObject().SetActive(true);
        rig.Tap(box);
        EXPECT_EQ(DATA::d->playerData.tutorialStage, stage == 7 ? 8 : stage);
        EXPECT_EQ(eng::Json::parse(*eng::Files::Read(DATA::SavePath()))["tutorialStage"],
                  stage == 7 ? 8 : stage);
        EXPECT_EQ(rig.unlocks, 1);
    }
}

TEST(DialogManager, ShownAgainItStartsOverFromItsFirstLine) {
    DialogRig rig;
    DialogManager& box = rig.AddBox("opening2", {"One.", "Two."});
    box.gameObject().SetActive(true);
    rig.Tap(box);
    rig.Tap(box);
    ASSERT_FALSE(box.gameObject().activeSelf());
    box.gameObject().SetActive(true);
    EXPECT_EQ(box.currentLine, 0);
    EXPECT_EQ(rig.Shown(box), "One.");
}

// A box shown within the 200 ms release of another keeps the player still.
TEST(DialogManager, ASecondBoxShownDuringTheFirstsReleaseKeepsThePlayerStill) {
    DialogRig rig;
    DialogManager& first = rig.AddBox("opening2", {"One."});
    DialogManager& second = rig.AddBox("opening3", {"Two."});
    first.gameObject().SetActive(true);
    rig.Tap(first);
    rig.driver.Advance(0.1f);
    second.gameObject().SetActive(true);
    for (int frame = 0; frame < 30; ++frame) {
        rig.driver.Step();
        EXPECT_FALSE(InputActive()) << frame;
    }
    rig.Tap(second);
    rig.driver.Advance(0.25f);
    EXPECT_TRUE(InputActive());
}

TEST(DialogManager, ABoxHiddenAnyOtherWayLetsThePlayerGoUnlessAnotherHoldsIt) {
    DialogRig rig;
    DialogManager& first = rig.AddBox("opening2", {"One.", "More."});
    first.gameObject().SetActive(true);
    rig.screen->SetActive(false);  // its screen goes
    EXPECT_TRUE(InputActive());

    GameObject* elsewhere = nullptr;
    rig.driver.Build([&] {
        elsewhere = &Child(*rig.driver.Find("Canvas"), "Elsewhere");
        Stretch(*elsewhere);
    });
    DialogManager& other = rig.AddBox("opening3", {"Other."}, elsewhere);
    rig.screen->SetActive(true);
    EXPECT_EQ(rig.Shown(first), "One.") << "shown again with its screen";
    other.gameObject().SetActive(true);
    rig.screen->SetActive(false);
    rig.driver.Step();
    EXPECT_FALSE(InputActive()) << "the other box still holds the player";
    elsewhere->SetActive(false);
    EXPECT_TRUE(InputActive());
}

TEST(DialogManager, ASceneChangeWhileABoxIsShownLetsThePlayerGo) {
    for (bool lastLineTapped : {false, true}) {
        SCOPED_TRACE(lastLineTapped ? "during its release" : "while shown");
        DialogRig rig;
        DialogManager& box = rig.AddBox("opening2", {"One."});
        box.gameObject().SetActive(true);
        if (lastLineTapped) rig.Tap(box);
        ASSERT_FALSE(InputActive());
        rig.driver.LoadScene("LevelScene");
        rig.driver.Step();
        EXPECT_TRUE(InputActive());
    }
}

TEST(DialogManager, AMissingSeriesOrDreamLevelIsLoggedAndSkipped) {
    DialogRig rig;
    DreamRuns::SelesaiDialog = nullptr;
    GameObject* loose = nullptr;
    rig.driver.Build([&] {
        loose = &Child(*rig.driver.Find("Canvas"), "Loose");
        Stretch(*loose);
    });
    DialogManager& box = rig.AddBox("openingGirl2", {"A line."}, loose);
    box.gameObject().SetActive(true);
    ASSERT_TRUE(rig.driver.PressButton("Canvas/Loose/Dialog_openingGirl2/btnNext"));
    rig.driver.Step();
    EXPECT_FALSE(box.gameObject().activeSelf());
    EXPECT_TRUE(
        rig.driver.LogContains("DialogManager 'Dialog_openingGirl2': no tutorial series on its parent"));
    EXPECT_TRUE(rig.driver.LogContains("Tutorial: no dream level in this game; skipped"));
    rig.driver.Advance(0.25f);
    EXPECT_TRUE(InputActive());
}
