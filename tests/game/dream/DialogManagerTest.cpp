/*
 * Drives a live DialogManager with no scene loaded: a test builds a hidden box over a save record
 * it has just written, shows it and taps the next button. What it checks is the line on screen,
 * whether the box is still active, and the IsActive flag of the shared input channel, which the
 * box clears while it talks. Ids with an end effect are also judged by the saved tutorial stage
 * and the log. Make has to come first, then Show, as showing is what starts the lines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DreamScene.h"
#include "engine/core/GameObject.h"
#include "engine/io/Files.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/combat/RES.h"
#include "game/core/DATA.h"
#include "game/tutorial/DialogManager.h"

using eng::GameObject;
using eng::testing::Driver;

namespace {

// A hidden box with its label and next button, on a record at `stage`.
class DialogRig {
public:
    void Make(std::string id, std::vector<std::string> lines, int stage = 0) {
        // The record is on disk before DATA spawns, so the box ends against the stage the test
        // asked for.
        eng::Files::WriteAtomic(DATA::SavePath(),
                                R"({"level":3,"tutorialStage":)" + std::to_string(stage) + "}");
        driver.Spawn<DATA>("DATA");
        driver.Build([&] {
            GameObject& root = driver.Spawn("Box");
            // The root is inactive before the component is added, so id, lines, text and button
            // are all in place by the time Show activates it.
            root.SetActive(false);
            box = &root.AddComponent<DialogManager>();
            box->id = std::move(id);
            box->dialogLines = std::move(lines);
            box->dialogText = &GameObject::Create("txt", &root.transform()).AddComponent<eng::Text>();
            box->nextBtn = &GameObject::Create("BtnNext", &root.transform()).AddComponent<eng::Button>();
        });
    }
    void Show() {
        box->gameObject().SetActive(true);
        driver.Step();
    }
    void Hide() { box->gameObject().SetActive(false); }
    bool Next() { return static_cast<bool>(driver.PressButton("Box/BtnNext")); }
    bool Shown() const { return box->gameObject().activeSelf(); }
    static bool InputOn() { return RES::InputChannel()->IsActive; }
    std::string Line() const { return box->dialogText->text; }

    Driver driver;

private:
    DialogManager* box = nullptr;
};

}  // namespace

TEST(Dialog, LinesShowOneByOneAndTheLockLastsPastTheLast) {
    DialogRig rig;
    rig.Make("end", {"first", "second"});
    rig.Show();
    EXPECT_EQ(rig.Line(), "first");
    EXPECT_FALSE(rig.InputOn());
    // Turned on by hand to tell a lock renewed each frame from one set only when the box opens.
    RES::InputChannel()->IsActive = true;
    rig.driver.Step();
    EXPECT_FALSE(rig.InputOn()) << "every frame of the box locks again";
    ASSERT_TRUE(rig.Next());
    EXPECT_EQ(rig.Line(), "second");
    ASSERT_TRUE(rig.Next());
    EXPECT_FALSE(rig.Shown());
    // 0.15 s is still inside the 200 ms; the 0.1 s below makes it 0.25 s.
    rig.driver.Advance(0.15f);
    EXPECT_FALSE(rig.InputOn());
    rig.driver.Advance(0.1f);
    EXPECT_TRUE(rig.InputOn()) << "200 ms after the last tap";
    rig.Show();
    EXPECT_EQ(rig.Line(), "first") << "shown again, it starts over";
}

TEST(Dialog, AOneLineBoxEndsOnTheFirstTap) {
    DialogRig rig;
    rig.Make("end", {"only"});
    rig.Show();
    ASSERT_TRUE(rig.Next());
    EXPECT_FALSE(rig.Shown());
}

TEST(Dialog, ABoxWithNoLinesEndsAtOnce) {
    DialogRig rig;
    rig.Make("end", {});
    rig.Show();
    EXPECT_FALSE(rig.Shown());
    rig.driver.Advance(0.25f);
    EXPECT_TRUE(rig.InputOn());
}

TEST(Dialog, ABoxHiddenFromOutsideReleasesTheLock) {
    DialogRig rig;
    rig.Make("end", {"first", "second"});
    rig.Show();
    ASSERT_FALSE(rig.InputOn());
    rig.Hide();
    // No time passes between the hiding and this check: the 200 ms delay belongs to a box that ran
    // out of lines.
    EXPECT_TRUE(rig.InputOn());
}

TEST(Dialog, EndEffectsWithoutTheirTargetAreSkippedWithALine) {
    struct Case {
        const char* id;
        int stage, after;
        const char* line;  // empty: nothing logged
    };
    // opening4 moves the stage from 7 to 8 even without its reveal, but leaves 5 alone; the last
    // two ids reach their end without asking for a target.
    const Case kCases[] = {
        {"opening", 2, 2, "Dialog 'opening': no tutorial series here; its step is skipped"},
        {"opening1", 2, 2, "Dialog 'opening1': no tutorial series here; its step is skipped"},
        {"openingGirl1", 0, 0, "Dialog 'openingGirl1': no tutorial series here; its step is skipped"},
        {"openingGirl2", 0, 0, "Dialog 'openingGirl2': no tutorial series here; its step is skipped"},
        {"opening4", 7, 8, "Dialog 'opening4': no feature reveal here; its step is skipped"},
        {"opening4", 5, 5, "Dialog 'opening4': no feature reveal here; its step is skipped"},
        {"opening2", 7, 7, ""},
        {"end1", 7, 7, ""},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.id) + " at stage " + std::to_string(c.stage));
        DialogRig rig;
        rig.Make(c.id, {"line"}, c.stage);
        rig.Show();
        ASSERT_TRUE(rig.Next());
        EXPECT_FALSE(rig.Shown());
        EXPECT_EQ(SavedRecord()["tutorialStage"], c.after);
        // With an empty line the common tail of the messages is searched for and must be absent;
        // otherwise the whole message must be there.
        EXPECT_EQ(rig.driver.LogContains(*c.line ? c.line : "its step is skipped"), *c.line != '\0');
    }
}
