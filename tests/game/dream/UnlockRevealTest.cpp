/*
 * Checks the unlock overlay in the running home scene, from a save that has a reveal pending or
 * from a direct request for the new feature. A reveal goes through fixed stages: a dark item, the
 * burst that lights it and plays the sound, a close button that starts to take taps, then the way
 * out. ExpectBurst and TapOnce walk through these stages, so a test calls them in that order once
 * per item. What must last is read from the saved record, and what the player sees from the
 * overlay's parts.
 */
#include <gtest/gtest.h>

#include <string>

#include "DreamScene.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/DATA.h"
#include "game/core/IconManager.h"
#include "game/dream/AnimUnlocked.h"
#include "game/dream/UIManager.h"
#include "game/home/InteractionZone.h"
#include "game/tutorial/DreamRuns.h"

using eng::testing::Driver;
using Nimbrel::AnimUnlocked;

namespace {

constexpr const char* kOverlay = "Canvas/AnimUnlocked";
constexpr const char* kClose = "Canvas/AnimUnlocked/ButtonClose";
constexpr const char* kUnlockedClip = "SFX/Clips/unlocked";
constexpr const char* kAreas[] = {"RelicArea",  "WeaponArea",      "WakeArea", "TraderArea",
                                  "TalentArea", "AchievementArea", "DevArea"};

// The fields are pasted in after a comma, so they must hold at least one "name":value pair and no
// comma at either end; an empty string would leave a trailing comma, which is not valid JSON.
std::string HomeSave(const std::string& fields) {
    return R"({"level":3,"currentScene":"MainWithUI","tutorialStage":13,"tutorialFinish":true,)" + fields +
           "}";
}

AnimUnlocked& Reveal() {
    return *AnimUnlocked::instance;
}

eng::GameObject& Part(Driver& driver, const std::string& name) {
    return *driver.Find(std::string(kOverlay) + "/" + name);
}

std::string TextOf(Driver& driver, const std::string& name) {
    return Part(driver, name).GetComponent<eng::Text>()->text;
}

// White leaves a picture's own colours as they are, so an item still shown dark has some other
// tint.
bool Lit(Driver& driver, const std::string& item) {
    return Part(driver, item).GetComponent<eng::Image>()->color == eng::Color::White();
}

float OverlayAlpha(Driver& driver) {
    return driver.Find(kOverlay)->GetComponent<eng::CanvasGroup>()->alpha;
}

// Reads the saved record and not the live data, so it also shows that a payment was written.
int Gems() {
    return SavedRecord()["currency"]["gem"].get<int>();
}

// True when all three signs agree: the zone is off, the lock is shown and the first child of
// Visual is hidden. A half-opened area therefore doesn't count as locked.
bool Locked(Driver& driver, const char* area) {
    eng::GameObject* found = driver.Find(std::string("Areas/") + area);
    return !found->GetComponent<Nimbrel::InteractionZone>()->enabled() &&
           found->transform().Find("Visual/Lock")->gameObject().activeSelf() &&
           !found->transform().Find("Visual")->GetChild(0).gameObject().activeSelf();
}

// From the start of a burst: the lock bursts after 1.5 s, and only 0.5 s later does the close button
// take a tap; every tap before that does nothing.
void ExpectBurst(Driver& driver, const std::string& item, long unlockedPlays) {
    // The three advances reach 1.4, 1.55 and 2.0 s, which is just before the burst, just after it,
    // and the moment the close button is due. unlockedPlays is the number of unlock sounds before
    // this burst, so a second burst in the same run passes 1.
    driver.Advance(1.4f);
    EXPECT_TRUE(Part(driver, item).activeSelf()) << item;
    EXPECT_FALSE(Lit(driver, item)) << item << " stays dark before the burst";
    EXPECT_EQ(Plays(kUnlockedClip), unlockedPlays);
    EXPECT_FALSE(driver.PressButton(kClose)) << "a tap before the burst";
    driver.Advance(0.15f);
    EXPECT_TRUE(Lit(driver, item)) << item << " in colour after 1.5 s";
    EXPECT_EQ(Plays(kUnlockedClip), unlockedPlays + 1);
    EXPECT_FALSE(driver.PressButton(kClose)) << "a tap between the burst and the rewiring";
    driver.Advance(0.45f);
    EXPECT_FLOAT_EQ(Part(driver, "Ribbon").transform().localScale().x, 1);
    EXPECT_TRUE(Reveal().CloseReady()) << item;
}

// Taps the close button once it takes taps; a second tap in the same frame takes no second step.
void TapOnce(Driver& driver) {
    // A failed ASSERT returns from this helper alone; the calling test carries on.
    ASSERT_TRUE(driver.PressButton(kClose));
    EXPECT_FALSE(driver.PressButton(kClose)) << "a second tap at once";
    EXPECT_FALSE(Reveal().CloseReady());
}

}  // namespace

TEST(UnlockReveal, APendingMapOrGradeIsRevealedOnceWhenTheHomeOpens) {
    struct Case {
        const char* fields;
        const char* item;
        const char* ribbon;
        const char* text;
        const char* cleared;
    };
    // The map number counts from zero, so playerMap 1 reads "MAP II". A number without a name,
    // such as 5, leaves the ribbon empty but still shows the map and its text. Among the grades,
    // 12 is the last "Heaven" and 13 reads "Unknowns".
    const Case kCases[] = {
        {R"("playerMap":1,"unlockedNewMap":true)", "Map", "MAP II", "<color=yellow>Unlocked</color> ",
         "unlockedNewMap"},
        {R"("playerMap":0,"unlockedNewMap":true)", "Map", "MAP I", "<color=yellow>Unlocked</color> ",
         "unlockedNewMap"},
        {R"("playerMap":2,"unlockedNewMap":true)", "Map", "MAP III", "<color=yellow>Unlocked</color> ",
         "unlockedNewMap"},
        {R"("playerMap":5,"unlockedNewMap":true)", "Map", "", "<color=yellow>Unlocked</color> ",
         "unlockedNewMap"},
        {R"("difficulty":4,"unlockedNewDifficulty":true)", "Difficulty", "Hell I",
         "<color=yellow>Difficulty </color>Unlocked", "unlockedNewDifficulty"},
        {R"("difficulty":12,"unlockedNewDifficulty":true)", "Difficulty", "Heaven III",
         "<color=yellow>Difficulty </color>Unlocked", "unlockedNewDifficulty"},
        {R"("difficulty":13,"unlockedNewDifficulty":true)", "Difficulty", "Unknowns",
         "<color=yellow>Difficulty </color>Unlocked", "unlockedNewDifficulty"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.fields);
        // A new driver per case, so that flags, sounds and scene objects of the previous row don't
        // carry over; the burst below counts from 0 again.
        Driver driver;
        StartScene(driver, HomeSave(c.fields), "MainWithUI");
        EXPECT_EQ(SavedRecord()[c.cleared], false) << "cleared and saved as the reveal starts";
        EXPECT_TRUE(Reveal().IsOpen());
        EXPECT_EQ(TextOf(driver, "Ribbon/Label"), c.ribbon);
        EXPECT_EQ(TextOf(driver, "txtUnlocked"), c.text);
        // The ribbon starts at scale 0 and is at full size by the end of the burst, although its
        // label is already set.
        EXPECT_FLOAT_EQ(Part(driver, "Ribbon").transform().localScale().x, 0);
        // While the overlay is open it catches the taps, which would otherwise reach the home
        // behind it.
        EXPECT_TRUE(driver.Find(kOverlay)->GetComponent<eng::CanvasGroup>()->blocksRaycasts);
        for (const char* other : {"Map", "Difficulty", "Weapon", "Relic"})
            if (std::string(other) != c.item) {
                EXPECT_FALSE(Part(driver, other).activeSelf()) << other;
            }
        ExpectBurst(driver, c.item, 0);
        EXPECT_EQ(TextOf(driver, "txtUnlocked"), c.text) << "the text set when the home opened stays";
        EXPECT_FLOAT_EQ(OverlayAlpha(driver), 1);
        TapOnce(driver);
        // The overlay fades out after the tap; by 0.25 s it must be invisible and let taps through
        // again.
        driver.Advance(0.25f);
        EXPECT_FALSE(Part(driver, c.item).activeSelf());
        EXPECT_FLOAT_EQ(OverlayAlpha(driver), 0);
        EXPECT_FALSE(driver.Find(kOverlay)->GetComponent<eng::CanvasGroup>()->blocksRaycasts);
        EXPECT_FALSE(Reveal().IsOpen());
        // TapOnce presses twice, but the refused second tap makes no click.
        EXPECT_EQ(Plays("SFX/Clips/click"), 1);

        // Loading the home again reads the flag as it now stands. Had it been cleared on screen
        // alone, the same reveal would open a second time.
        driver.LoadScene("MainWithUI");
        driver.Step();
        EXPECT_FALSE(Reveal().IsOpen()) << "shown once";
    }
}

// One reveal is shown per opening of the home, with the grade first. The map's flag has to stay
// true in the record until its own turn, or the map would be lost.
TEST(UnlockReveal, AGradeAndAMapPendingShowTheGradeNowAndTheMapNextTime) {
    Driver driver;
    StartScene(driver,
               HomeSave(R"("playerMap":0,"difficulty":1,"unlockedNewMap":true,"unlockedNewDifficulty":true)"),
               "MainWithUI");
    EXPECT_TRUE(Part(driver, "Difficulty").activeSelf());
    EXPECT_FALSE(Part(driver, "Map").activeSelf());
    EXPECT_EQ(TextOf(driver, "Ribbon/Label"), "Medium");
    EXPECT_EQ(SavedRecord()["unlockedNewDifficulty"], false);
    EXPECT_EQ(SavedRecord()["unlockedNewMap"], true);

    // The first reveal hasn't been closed here: leaving the scene in the middle of it must not
    // hold back the map.
    driver.LoadScene("MainWithUI");
    driver.Step();
    EXPECT_TRUE(Part(driver, "Map").activeSelf());
    EXPECT_FALSE(Part(driver, "Difficulty").activeSelf());
    EXPECT_EQ(TextOf(driver, "Ribbon/Label"), "MAP I");
    EXPECT_EQ(SavedRecord()["unlockedNewMap"], false);
}

TEST(UnlockReveal, NothingPendingLeavesTheOverlayHidden) {
    Driver driver;
    StartScene(driver, HomeSave(R"("playerMap":1)"), "MainWithUI");
    // Longer than the 2 s a reveal takes to become closable, so one that started late would be
    // noticed too.
    driver.Advance(2.5f);
    EXPECT_FALSE(Reveal().IsOpen());
    EXPECT_FLOAT_EQ(OverlayAlpha(driver), 0);
    EXPECT_FALSE(Reveal().CloseReady());
    for (const char* item : {"Map", "Difficulty", "Weapon", "Relic"})
        EXPECT_FALSE(Part(driver, item).activeSelf());
}

// The home tutorial's last dialogue, in the real home: two gems, the weapon, the relic, and the
// dream home's areas open, each step on one tap.
TEST(UnlockReveal, TheLastHomeDialogueRunsTheNewFeatureStepByStep) {
    Driver driver;
    StartScene(driver, R"({"level":3,"currentScene":"MainWithUI","tutorialStage":6,"currency":{"gem":5}})",
               "MainWithUI");
    auto& home = *Nimbrel::UIManager::Instance;
    // The tutorial page can be up while the home is still in transition, so both conditions are
    // waited for before the button is pressed.
    ASSERT_TRUE(driver.StepUntil(
        [&] { return !home.transition && driver.Find("Canvas/TutorialManager/6")->activeSelf(); }, 3));
    ASSERT_TRUE(driver.PressButton("Canvas/HomeButtons/BtnDreamHome"));
    ASSERT_TRUE(driver.StepUntil([&] { return driver.Find("Canvas/TutorialManager/7")->activeSelf(); }, 3));
    for (const char* area : kAreas) EXPECT_TRUE(Locked(driver, area)) << area;
    EXPECT_FALSE(Reveal().IsOpen());

    // The dialogue has two lines left: the first press moves to the last line, and the second ends
    // the dialogue and starts the reveal.
    const std::string next = "Canvas/TutorialManager/7/Dialog_opening4/btnNext";
    ASSERT_TRUE(driver.PressButton(next));
    driver.Step();
    EXPECT_FALSE(Reveal().IsOpen()) << "not before the last line";
    ASSERT_TRUE(driver.PressButton(next));
    driver.Step();
    EXPECT_EQ(SavedRecord()["tutorialStage"], 8);
    ASSERT_TRUE(Reveal().IsOpen());
    // The save starts with 5 gems and the feature adds 2. The live value is checked next to it,
    // since the two could drift apart.
    EXPECT_EQ(Gems(), 7) << "two gems before the weapon reveal";
    EXPECT_EQ(DATA::d->playerData.currency.gem, 7);
    EXPECT_EQ(TextOf(driver, "Ribbon/Label"), "New Feature");
    EXPECT_TRUE(Part(driver, "Weapon").activeSelf());
    EXPECT_FALSE(Part(driver, "Relic").activeSelf());

    ExpectBurst(driver, "Weapon", 0);
    EXPECT_EQ(TextOf(driver, "txtUnlocked"), "<color=yellow>Weapon</color> Unlocked");
    auto& weapon = *Part(driver, "Weapon").GetComponent<eng::RectTransform>();
    // Taken before the tap, because the flight starts with it and this is the place the weapon
    // must return to.
    const eng::Vector2 from = weapon.screenPosition();
    TapOnce(driver);
    EXPECT_FLOAT_EQ(Part(driver, "Ribbon").transform().localScale().x, 0);
    // The flight ends between 0.45 and 0.55 s after the tap. At the first check the weapon is
    // still on its way; at the second it is hidden, back in place, and the relic's turn has begun.
    driver.Advance(0.45f);
    EXPECT_NE(weapon.screenPosition(), from) << "the weapon flies to the weapon area";
    EXPECT_TRUE(Part(driver, "Weapon").activeSelf());
    driver.Advance(0.1f);
    EXPECT_FALSE(Part(driver, "Weapon").activeSelf());
    EXPECT_TRUE(Part(driver, "Relic").activeSelf());
    EXPECT_EQ(weapon.screenPosition(), from) << "back in its place once hidden";

    // The weapon's burst has already played the sound once, so counting starts from 1.
    ExpectBurst(driver, "Relic", 1);
    EXPECT_EQ(TextOf(driver, "txtUnlocked"), "<color=yellow>Relic</color> Unlocked");
    EXPECT_FALSE(Lit(driver, "Weapon") && Part(driver, "Weapon").activeSelf());
    for (const char* area : kAreas) EXPECT_TRUE(Locked(driver, area)) << area << " until the last tap";
    TapOnce(driver);
    // Halfway through the way out the relic is still flying, and the areas must not open yet.
    driver.Advance(0.45f);
    EXPECT_TRUE(Part(driver, "Relic").activeSelf());
    for (const char* area : kAreas) EXPECT_TRUE(Locked(driver, area)) << area;
    // Now 0.8 s after the tap, which leaves room for the flight of up to 0.55 s and the 0.25 s
    // fade. The areas are open by the time the overlay is gone.
    driver.Advance(0.35f);
    EXPECT_FALSE(Part(driver, "Relic").activeSelf());
    EXPECT_FLOAT_EQ(OverlayAlpha(driver), 0);
    EXPECT_FALSE(Reveal().IsOpen());
    for (const char* area : kAreas) EXPECT_FALSE(Locked(driver, area)) << area << " opened";
    EXPECT_EQ(Gems(), 7) << "paid once";
    EXPECT_EQ(Plays("SFX/Clips/unlocked"), 2);
    driver.Advance(3);
    EXPECT_FALSE(driver.PressButton(kClose)) << "the closed overlay takes no tap";
}

TEST(UnlockReveal, TheFeatureAskedForDuringAMapRevealWaitsForItsClose) {
    Driver driver;
    StartScene(driver, HomeSave(R"("playerMap":1,"unlockedNewMap":true,"currency":{"gem":0})"), "MainWithUI");
    // Asked for while the map is on screen, so the request has to wait. Neither gems nor weapon
    // may appear before the map is closed.
    DreamRuns::Unlock();
    EXPECT_EQ(DATA::d->playerData.currency.gem, 0) << "not paid while the map reveal is open";
    EXPECT_FALSE(Part(driver, "Weapon").activeSelf());
    ExpectBurst(driver, "Map", 0);
    EXPECT_EQ(TextOf(driver, "Ribbon/Label"), "MAP II");
    TapOnce(driver);
    // No time passes between the tap and these checks. With a feature waiting, the overlay skips
    // its fade and goes straight from the map to the weapon, paying the 2 gems at that moment.
    EXPECT_FALSE(Part(driver, "Map").activeSelf());
    EXPECT_TRUE(Reveal().IsOpen());
    EXPECT_TRUE(Part(driver, "Weapon").activeSelf());
    EXPECT_EQ(TextOf(driver, "Ribbon/Label"), "New Feature");
    EXPECT_EQ(Gems(), 2);
    ExpectBurst(driver, "Weapon", 1);
}

TEST(UnlockReveal, TheFeatureWithoutAHomeTutorialStillClosesAndSaysSo) {
    Driver driver;
    StartScene(driver, HomeSave(R"("playerMap":0)"), "MainWithUI");
    // Takes away the object that plays the home tutorial, to show that the reveal can finish
    // without it and reports its absence in the log.
    eng::Object::Destroy(*driver.Find("Canvas/TutorialManager"));
    driver.Step();
    Reveal().Unlock();
    ExpectBurst(driver, "Weapon", 0);
    TapOnce(driver);
    // The weapon's flight, after which the relic's burst begins; the 0.8 s further down also
    // covers the closing fade.
    driver.Advance(0.55f);
    ExpectBurst(driver, "Relic", 1);
    TapOnce(driver);
    driver.Advance(0.8f);
    EXPECT_FALSE(Reveal().IsOpen());
    EXPECT_TRUE(driver.LogContains("no home tutorial in this scene"));
}

TEST(UnlockReveal, TheHomeAndTheDreamLevelSetAllFourCurrencyPictures) {
    for (const char* scene : {"MainWithUI", "LevelScene"}) {
        SCOPED_TRACE(scene);
        Driver driver;
        StartScene(driver, HomeSave(R"("playerMap":0)"), scene);
        // Stops here if the scene has no manager, as the next line dereferences it.
        ASSERT_TRUE(IconManager::Instance);
        const IconManager& icons = *IconManager::Instance;
        EXPECT_EQ(icons.darkness, "darkness");
        EXPECT_EQ(icons.keys, "keys");
        EXPECT_EQ(icons.goldSoul, "goldSoul");
        EXPECT_EQ(icons.heart, "heart");
    }
}
