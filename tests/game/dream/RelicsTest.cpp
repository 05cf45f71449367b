/*
 * Drives the relic panel of the home scene through its buttons and checks the outcome in three
 * places: the live record, the saved record and the objects on screen. Each test builds a JSON
 * save, starts MainWithUI from it and then works on RelicManager::Instance. A draw takes its price
 * and unlocks the relic at the tap; the card animation follows and ends when the card has flown
 * into its row. Since closing the animation rebuilds the list, rows are looked up by name again
 * after a change and not kept.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "DreamScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIParticleEmitter.h"
#include "game/core/DATA.h"
#include "game/dream/RelicManager.h"
#include "game/home/InteractionZone.h"

using eng::testing::Driver;
using Nimbrel::RelicManager;

namespace {

// The order matters: the tests expect list rows, and the entries a fresh save receives, at the
// same index as the name here.
constexpr const char* kNames[] = {"Ember Fang",  "Hawk Eye",    "Last Ward",
                                  "Leech Tooth", "Stone Heart", "Vital Root"};
constexpr const char* kContent = "Canvas/RelicPanel/List/Window/Content";
constexpr const char* kUnlock = "Canvas/RelicPanel/List/Window/btnUnlock";
constexpr const char* kDetail = "Canvas/RelicPanel/Detail";
constexpr const char* kEquip = "Canvas/RelicPanel/Detail/Window/btnEquip";
constexpr const char* kGacha = "Canvas/RelicPanel/AnimGacha";
// The part that moves: it leaves its resting place for the centre, then flies to the row of the
// drawn relic and is put back.
constexpr const char* kCard = "Canvas/RelicPanel/AnimGacha/Group";
constexpr const char* kClose = "Canvas/RelicPanel/AnimGacha/ButtonClose";
constexpr const char* kNoticeTitle = "Canvas/Notice/Popup/Text_Title";
constexpr const char* kNoticeText = "Canvas/Notice/Popup/Text_Info";

// A finished tutorial, `goldSoul` in the purse and the given `myRelic` entries.
std::string Save(int goldSoul, const std::string& relics = "") {
    // The relic entries are spliced into the array as they are, so a caller with several must join
    // them with commas; with none the array is empty.
    return R"({"tutorialFinish":true,"tutorialStage":13,"currency":{"goldSoul":)" + std::to_string(goldSoul) +
           R"(},"myRelic":[)" + relics + "]}";
}

// The id goes into the JSON unescaped, so it must hold no quotes or backslashes.
std::string Entry(const char* id, bool unlocked, bool equipped) {
    return std::string(R"({"ID":")") + id + R"(","isUnlock":)" + (unlocked ? "true" : "false") +
           R"(,"isEquip":)" + (equipped ? "true" : "false") + "}";
}

std::string AllUnlocked() {
    std::string relics;
    // The comma is put before an entry once the string has content, so there is no trailing comma
    // to break the JSON.
    for (const char* name : kNames) relics += (relics.empty() ? "" : ",") + Entry(name, true, false);
    return relics;
}

// Needs a started scene with a RelicManager in it; call it after StartScene.
RelicManager& Relics() {
    return *RelicManager::Instance;
}

PlayerData& Record() {
    return DATA::d->playerData;
}

// The live row of a relic; a missing one fails the test.
eng::GameObject& Row(const char* name) {
    // gtest's ASSERT macros work in void functions alone, so the failure leaves as an exception,
    // which gtest reports as a failed test.
    eng::GameObject* row = Relics().RowOf(name);
    if (!row) throw std::runtime_error(std::string("no row for ") + name);
    return *row;
}

// Nothing is checked on the way: both the child path and the component must exist.
template <class T>
T& Part(eng::GameObject& parent, const char* path) {
    return *parent.transform().Find(path)->gameObject().GetComponent<T>();
}

// Looks at the object's own active flag, so a hidden parent does not make this false.
bool Shown(eng::GameObject& parent, const char* path) {
    return parent.transform().Find(path)->gameObject().activeSelf();
}

std::string TextAt(Driver& driver, const char* path) {
    return driver.Find(path)->GetComponent<eng::Text>()->text;
}

// Both halves are needed: the popup object must be active and the notice's group must be catching
// touches.
bool NoticeShown(Driver& driver) {
    return driver.Find("Canvas/Notice/Popup")->activeSelf() &&
           driver.Find("Canvas/Notice")->GetComponent<eng::CanvasGroup>()->blocksRaycasts;
}

// The saved entries as (ID, isUnlock, isEquip) triples.
std::vector<std::tuple<std::string, bool, bool>> SavedRelics() {
    std::vector<std::tuple<std::string, bool, bool>> relics;
    // Taken from the save and not from the live record, so a change that was made but never saved
    // fails the test.
    const eng::Json record = SavedRecord();
    for (const eng::Json& entry : record["myRelic"])
        relics.emplace_back(entry["ID"].get<std::string>(), entry["isUnlock"].get<bool>(),
                            entry["isEquip"].get<bool>());
    return relics;
}

int Unlocked() {
    int count = 0;
    // A bool adds 0 or 1. This counts in the live record, unlike SavedRelics.
    for (const MyRelic& mr : Record().myRelic) count += mr.isUnlock;
    return count;
}

float Distance(eng::Vector2 a, eng::Vector2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Centres are taken in screen space because the card and the rows have different parents, which
// makes their anchored positions incomparable.
eng::Vector2 CenterOf(eng::GameObject& object) {
    return object.GetComponent<eng::RectTransform>()->GetScreenRect().center();
}

}  // namespace

TEST(Relics, FirstStartListsEveryDefinitionLockedAndSavesItsEntries) {
    Driver driver;
    // The save starts with an empty relic array, so the six entries checked below have to be
    // created and saved during the start.
    StartScene(driver, Save(0), "MainWithUI");
    ASSERT_TRUE(RelicManager::Instance);
    EXPECT_FALSE(driver.Find("Canvas/RelicPanel/List")->GetComponent<eng::CanvasGroup>()->blocksRaycasts)
        << "the records exist although the panel was never opened";
    const auto saved = SavedRelics();
    // Fatal on purpose: the loop below indexes the saved entries and the children up to 5.
    ASSERT_EQ(saved.size(), 6u);
    eng::GameObject& content = *driver.Find(kContent);
    ASSERT_EQ(content.transform().childCount(), 6);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(kNames[i]);
        eng::GameObject& row = content.transform().GetChild(i).gameObject();
        EXPECT_EQ(row.name(), kNames[i]);
        EXPECT_EQ(Part<eng::Text>(row, "txtTitle").text, "??????");
        EXPECT_EQ(Part<eng::Image>(row, "Icon").sprite, std::string("Relic ") + kNames[i]);
        // A locked relic already carries its real sprite; the black tint turns it into a
        // silhouette and the title hides its name.
        EXPECT_EQ(Part<eng::Image>(row, "Icon").color, eng::Color::Black());
        EXPECT_FALSE(row.GetComponent<eng::Button>()->interactable);
        EXPECT_FALSE(Shown(row, "Equip"));
        EXPECT_EQ(saved[i], std::make_tuple(std::string(kNames[i]), false, false));
    }
    // Six while all relics are locked; the next test finds it empty once all are unlocked.
    EXPECT_EQ(Relics().yangBelumDidapat.size(), 6u);
    // The label has to match what a draw takes off the purse, 50.
    EXPECT_EQ(TextAt(driver, "Canvas/RelicPanel/List/Window/btnUnlock/txtCostUnlock"), "50");
    EXPECT_EQ(driver.Find("Canvas/RelicPanel/List/Window/btnUnlock/Icon")->GetComponent<eng::Image>()->sprite,
              "goldSoul");
}

TEST(Relics, ARecordWithEveryEntrySavesAgainUnchanged) {
    Driver driver;
    StartScene(driver, Save(0, AllUnlocked()), "MainWithUI");
    ASSERT_EQ(SavedRelics().size(), 6u);
    // The unlocked flags must survive the start: creating missing entries may not reset the ones
    // already there.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(SavedRelics().at(i), std::make_tuple(std::string(kNames[i]), true, false));
    EXPECT_TRUE(Relics().yangBelumDidapat.empty());
}

TEST(Relics, TheDrawIsPaidWithFiftyGoldSoulCheckedWhenTapped) {
    struct Case {
        int goldSoul;
        bool draws;
        int left;
    };
    // 50 is the edge: it pays for a draw and leaves 0, while 49 is refused and stays 49.
    for (const Case& c : {Case{50, true, 0}, Case{49, false, 49}, Case{0, false, 0}, Case{130, true, 80}}) {
        SCOPED_TRACE(c.goldSoul);
        Driver driver;
        StartScene(driver, Save(c.goldSoul), "MainWithUI");
        // The list's group catches no touches before the panel is opened, so the panel is opened
        // and given 0.3 s before a button is pressed.
        Relics().OpenRelic(true);
        driver.Advance(0.3f);
        // The press succeeds even with 0 in the purse: the button stays enabled, and the price is
        // checked by the tap, which answers with a notice.
        ASSERT_TRUE(driver.PressButton(kUnlock));
        EXPECT_EQ(Record().currency.goldSoul, c.left);
        EXPECT_EQ(SavedRecord()["currency"]["goldSoul"].get<int>(), c.left);
        EXPECT_EQ(Unlocked(), c.draws ? 1 : 0);
        EXPECT_EQ(Relics().IsDrawing(), c.draws);
        EXPECT_EQ(NoticeShown(driver), !c.draws);
        if (!c.draws) {
            EXPECT_EQ(TextAt(driver, kNoticeTitle), "Notice!");
            EXPECT_EQ(TextAt(driver, kNoticeText), "Your gold soul is not enough!");
        }
    }
}

TEST(Relics, WithEveryRelicOwnedTheDrawIsDisabledAndTakesNothing) {
    Driver driver;
    StartScene(driver, Save(500, AllUnlocked()), "MainWithUI");
    Relics().OpenRelic(true);
    driver.Advance(0.3f);
    // With nothing left to draw the button itself is disabled, unlike the case of too little gold
    // soul, where it can still be pressed.
    EXPECT_FALSE(driver.PressButton(kUnlock));
    for (const char* name : kNames) {
        EXPECT_EQ(Part<eng::Text>(Row(name), "txtTitle").text, name);
        EXPECT_EQ(Part<eng::Image>(Row(name), "Icon").color, eng::Color::White());
        EXPECT_TRUE(Row(name).GetComponent<eng::Button>()->interactable);
    }
    Relics().UnlockRelic();  // a call from elsewhere
    // UnlockRelic has its own check besides the disabled button. Without it this direct call would
    // take 50 and leave 450.
    EXPECT_EQ(Record().currency.goldSoul, 500);
    EXPECT_EQ(SavedRecord()["currency"]["goldSoul"].get<int>(), 500);
    EXPECT_FALSE(Relics().IsDrawing());
    EXPECT_TRUE(NoticeShown(driver));
    EXPECT_EQ(TextAt(driver, kNoticeText), "You already own every relic!");
}

TEST(Relics, EquippingBWhileAIsEquippedMovesTheMarkerAndSaves) {
    Driver driver;
    StartScene(driver, Save(0, Entry("Ember Fang", true, true) + "," + Entry("Hawk Eye", true, false)),
               "MainWithUI");
    Relics().OpenRelic(true);
    driver.Advance(0.3f);
    EXPECT_TRUE(Shown(Row("Ember Fang"), "Equip"));
    // A click on a row opens the detail panel for that relic; it does not equip it yet.
    ASSERT_TRUE(Row("Hawk Eye").GetComponent<eng::Button>()->Click());
    driver.Advance(0.3f);
    EXPECT_EQ(Plays("SFX/Clips/click_talent"), 1);
    EXPECT_FLOAT_EQ(driver.Find(kDetail)->GetComponent<eng::CanvasGroup>()->alpha, 1);
    EXPECT_EQ(TextAt(driver, "Canvas/RelicPanel/Detail/Window/txtTitle"), "Hawk Eye");
    EXPECT_EQ(TextAt(driver, "Canvas/RelicPanel/Detail/Window/txtDesc"), "Your weapons reach further.");
    EXPECT_EQ(driver.Find("Canvas/RelicPanel/Detail/Window/Icon")->GetComponent<eng::Image>()->sprite,
              "Relic Hawk Eye");
    EXPECT_EQ(TextAt(driver, "Canvas/RelicPanel/Detail/Window/btnEquip/txt"), "Equip");

    ASSERT_TRUE(driver.PressButton(kEquip));
    // Entries keep their place in the save, so index 0 is still Ember Fang and 1 is Hawk Eye.
    // Equipping the second has to clear the first, as one relic at most is equipped.
    EXPECT_EQ(SavedRelics().at(0), std::make_tuple(std::string("Ember Fang"), true, false));
    EXPECT_EQ(SavedRelics().at(1), std::make_tuple(std::string("Hawk Eye"), true, true));
    // Rows are fetched anew after the change, so the check holds whether or not the list was
    // rebuilt.
    EXPECT_FALSE(Shown(Row("Ember Fang"), "Equip"));
    EXPECT_TRUE(Shown(Row("Hawk Eye"), "Equip"));
    driver.Advance(0.3f);
    EXPECT_EQ(Plays("SFX/Clips/equip"), 1);
    EXPECT_FLOAT_EQ(driver.Find(kDetail)->GetComponent<eng::CanvasGroup>()->alpha, 0);
    EXPECT_FALSE(driver.PressButton(kEquip)) << "the closed detail panel lets touches through";

    // The same relic again, now equipped: the same button reads "Unequip" and takes the marker
    // away without giving it to another relic.
    ASSERT_TRUE(Row("Hawk Eye").GetComponent<eng::Button>()->Click());
    driver.Advance(0.3f);
    EXPECT_EQ(TextAt(driver, "Canvas/RelicPanel/Detail/Window/btnEquip/txt"), "Unequip");
    ASSERT_TRUE(driver.PressButton(kEquip));
    EXPECT_EQ(SavedRelics().at(1), std::make_tuple(std::string("Hawk Eye"), true, false));
    EXPECT_FALSE(Shown(Row("Hawk Eye"), "Equip"));
    driver.Step();
    EXPECT_EQ(Plays("SFX/Clips/unequip"), 1);
    // Still one from the first press, so taking a relic off does not also play the equip sound.
    EXPECT_EQ(Plays("SFX/Clips/equip"), 1);
}

TEST(Relics, ADrawSpinsTheCardShowsTheRelicAndCloseFliesItIntoItsRow) {
    Driver driver;
    StartScene(driver, Save(100), "MainWithUI");
    // The fixed seed makes each run draw alike; the test still reads the result from pilihan and
    // does not assume which relic it is.
    eng::Random::InitState(7);
    Relics().OpenRelic(true);
    driver.Advance(0.3f);
    eng::GameObject& card = *driver.Find(kCard);
    auto& rect = *card.GetComponent<eng::RectTransform>();
    // A copy, while rect refers to the live component; the later comparisons tell whether the card
    // has left its place or come back to it.
    const eng::Vector2 rest = rect.anchoredPosition;
    EXPECT_EQ(Relics().posGroup, eng::Vector3(rest.x, rest.y, 0));
    const float width = rect.sizeDelta.x;

    ASSERT_TRUE(driver.PressButton(kUnlock));
    ASSERT_TRUE(Relics().pilihan);
    const std::string drawn = Relics().pilihan->name;
    // Unlocked at the tap, before the card has moved, so the result does not depend on the
    // animation running to its end.
    EXPECT_TRUE(DATA::d->FindMyRelic(drawn)->isUnlock);
    EXPECT_EQ(TextAt(driver, "Canvas/RelicPanel/AnimGacha/Group/Relic/txtTitle"), Relics().pilihan->nama);
    EXPECT_EQ(driver.Find("Canvas/RelicPanel/AnimGacha/Group/Relic/Icon")->GetComponent<eng::Image>()->sprite,
              Relics().pilihan->icon);
    driver.Advance(0.15f);
    EXPECT_EQ(rect.anchoredPosition, rest) << "the card waits 200 ms";
    EXPECT_TRUE(driver.Find(kGacha)->GetComponent<eng::CanvasGroup>()->blocksRaycasts);

    // Taps mid-spin: a second draw and a close before the card shows do nothing.
    Relics().UnlockRelic();
    Relics().CloseAnim();
    // 100 minus one price of 50. A second draw during the spin would have left 0 and unlocked two
    // relics.
    EXPECT_EQ(Record().currency.goldSoul, 50);
    EXPECT_EQ(Unlocked(), 1);
    // Now 1.15 s after the tap: the card has left its place, but the cover still hides the relic
    // and there is no close button yet.
    driver.Advance(1);
    EXPECT_NE(rect.anchoredPosition, rest);
    EXPECT_TRUE(Shown(*driver.Find(kGacha), "Group/Cover"));
    EXPECT_FALSE(driver.Find(kClose)->activeSelf());

    // Now 2.35 s after the tap: the spin is over, the card rests at the centre at its old width,
    // and the cover has given way to the relic and the close button.
    driver.Advance(1.2f);
    EXPECT_EQ(rect.anchoredPosition, eng::Vector2(0));
    EXPECT_NEAR(rect.sizeDelta.x, width, 0.01f);
    EXPECT_EQ(Plays("SFX/Clips/unlock_relic"), 1);
    EXPECT_FALSE(Shown(*driver.Find(kGacha), "Group/Cover"));
    EXPECT_TRUE(driver.Find(kClose)->activeSelf());
    EXPECT_TRUE(Shown(*driver.Find(kGacha), "BG/txt"));
    EXPECT_TRUE(
        driver.Find("Canvas/RelicPanel/AnimGacha/Anim")->GetComponent<eng::UIParticleEmitter>()->isPlaying());

    ASSERT_TRUE(driver.PressButton(kClose));
    EXPECT_FALSE(Shown(*driver.Find(kGacha), "BG/txt"));
    EXPECT_FALSE(driver.Find(kClose)->activeSelf());
    // Looked up after the close button was pressed, because closing rebuilds the list and the
    // earlier row is on its way out.
    eng::GameObject& row = Row(drawn.c_str());
    EXPECT_FALSE(row.IsDestroying()) << "the rebuilt list's row, not the one it replaced";
    EXPECT_EQ(Part<eng::Text>(row, "txtTitle").text, Relics().pilihan->nama);
    EXPECT_EQ(Part<eng::Image>(row, "Icon").color, eng::Color::White());
    EXPECT_TRUE(row.GetComponent<eng::Button>()->interactable);
    // A close is asked for three times in this test, yet click_talent is counted once at the end:
    // the early call and this repeat must do nothing.
    Relics().CloseAnim();  // a second tap
    driver.Advance(0.25f);
    // Taken 0.25 s after the close as a yardstick. 0.3 s later less than a twentieth may remain,
    // so 400 pixels would have to shrink to under 20.
    const float start = Distance(CenterOf(card), CenterOf(Row(drawn.c_str())));
    driver.Advance(0.3f);
    EXPECT_LT(Distance(CenterOf(card), CenterOf(Row(drawn.c_str()))), start * 0.05f)
        << "the card flies to its row";

    // 0.85 s after the close the card must be ready for another draw: place, width, rotation and
    // cover as before, and the group invisible and letting touches through.
    driver.Advance(0.3f);
    EXPECT_EQ(rect.anchoredPosition, rest);
    EXPECT_NEAR(rect.sizeDelta.x, width, 0.01f);
    EXPECT_EQ(card.transform().localRotation(), eng::IdentityRotation());
    EXPECT_TRUE(Shown(*driver.Find(kGacha), "Group/Cover"));
    EXPECT_FLOAT_EQ(driver.Find(kGacha)->GetComponent<eng::CanvasGroup>()->alpha, 0);
    EXPECT_FALSE(driver.Find(kGacha)->GetComponent<eng::CanvasGroup>()->blocksRaycasts);
    EXPECT_FALSE(Relics().IsDrawing());
    EXPECT_EQ(Plays("SFX/Clips/click_talent"), 1);
    EXPECT_EQ(Unlocked(), 1);
    EXPECT_EQ(Record().currency.goldSoul, 50);
}

TEST(Relics, TheRebuiltListIsFoundPastTheRowsItReplaces) {
    Driver driver;
    StartScene(driver, Save(0, Entry("Last Ward", true, false)), "MainWithUI");
    // Used purely as an address to compare with; the object behind it is gone after the Step
    // below.
    eng::GameObject* before = Relics().RowOf("Last Ward");
    // Adds six new rows while the six old ones still hang under the content, giving 12 until the
    // frame ends. Both sets bear the same names, so RowOf must skip rows that are being destroyed.
    Relics().Init();
    EXPECT_EQ(driver.Find(kContent)->transform().childCount(), 12)
        << "the old rows go at the end of the frame";
    eng::GameObject* after = Relics().RowOf("Last Ward");
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after, before);
    EXPECT_FALSE(after->IsDestroying());
    driver.Step();
    EXPECT_EQ(driver.Find(kContent)->transform().childCount(), 6);
}

TEST(Relics, AnEntryWithoutADefinitionStaysSavedAndUnlisted) {
    Driver driver;
    StartScene(driver, Save(0, Entry("Lost Relic", true, false) + "," + Entry("Hawk Eye", true, false)),
               "MainWithUI");
    const auto saved = SavedRelics();
    // Two entries from the save plus the five definitions it lacked; Lost Relic counts here but
    // gets no row, so the list has six.
    ASSERT_EQ(saved.size(), 7u);
    EXPECT_EQ(saved[0], std::make_tuple(std::string("Lost Relic"), true, false));
    EXPECT_EQ(saved[1], std::make_tuple(std::string("Hawk Eye"), true, false));
    EXPECT_EQ(driver.Find(kContent)->transform().childCount(), 6);
    EXPECT_EQ(Relics().RowOf("Lost Relic"), nullptr);
    EXPECT_TRUE(
        driver.LogContains("saved relic 'Lost Relic' is not in the catalogue; kept in the save, not used"));
}

TEST(Relics, TwoEquippedInASaveLeaveTheFirstOwnedOneWithADefinition) {
    struct Case {
        const char* name;
        std::string relics;
        std::vector<std::string> equippedAfter;
        bool cleared = true;  // some entry lost its equipped flag
    };
    // The winner is the first entry in save order that is unlocked and has a definition. Order in
    // the catalogue does not count: in "three", Vital Root comes last in kNames but first in the
    // save, and wins.
    const Case cases[] = {
        {"two owned", Entry("Ember Fang", true, true) + "," + Entry("Hawk Eye", true, true), {"Ember Fang"}},
        {"a stale one first",
         Entry("Lost Relic", true, true) + "," + Entry("Hawk Eye", true, true),
         {"Hawk Eye"}},
        {"a locked one first",
         Entry("Ember Fang", false, true) + "," + Entry("Hawk Eye", true, true),
         {"Hawk Eye"}},
        {"three",
         Entry("Vital Root", true, true) + "," + Entry("Ember Fang", true, true) + "," +
             Entry("Hawk Eye", true, true),
         {"Vital Root"}},
        {"one", Entry("Hawk Eye", true, true), {"Hawk Eye"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Driver driver;
        StartScene(driver, Save(0, c.relics), "MainWithUI");
        std::vector<std::string> equipped;
        for (const auto& [id, unlocked, isEquip] : SavedRelics())
            if (isEquip) equipped.push_back(id);
        EXPECT_EQ(equipped, c.equippedAfter);
        // Compared with a bool, so the log line must also be absent when a single relic was
        // equipped and nothing had to be cleared.
        EXPECT_EQ(driver.LogContains("was equipped as well; unequipped"), c.cleared);
        for (const char* name : kNames)
            EXPECT_EQ(Shown(Row(name), "Equip"), name == c.equippedAfter[0]) << name;
    }
}

TEST(Relics, TheDeveloperRoomPaysForADraw) {
    Driver driver;
    StartScene(driver, Save(0), "MainWithUI");
    auto* zone = driver.Find("Areas/DevArea")->GetComponent<Nimbrel::InteractionZone>();
    ASSERT_NE(zone, nullptr);
    // Runs the zone's action directly, without walking the player into the area.
    zone->action.Invoke();
    EXPECT_EQ(Record().currency.goldSoul, 9999);
    Relics().OpenRelic(true);
    driver.Advance(0.3f);
    ASSERT_TRUE(driver.PressButton(kUnlock));
    // 9999 from the room minus 50 for the draw.
    EXPECT_EQ(SavedRecord()["currency"]["goldSoul"].get<int>(), 9949);
    EXPECT_EQ(Unlocked(), 1);
}

TEST(Relics, TheLastLockedRelicIsTheOneDrawnAndThenTheDrawIsDisabled) {
    std::string relics;
    // The name is wrapped in a std::string so that the text is compared and not the address.
    // Everything but Stone Heart ends up unlocked.
    for (const char* name : kNames)
        relics += (relics.empty() ? "" : ",") + Entry(name, std::string(name) != "Stone Heart", false);
    Driver driver;
    StartScene(driver, Save(100, relics), "MainWithUI");
    Relics().OpenRelic(true);
    driver.Advance(0.3f);
    ASSERT_TRUE(driver.PressButton(kUnlock));
    // One candidate is left, so the result is certain without a seed.
    EXPECT_EQ(Relics().pilihan->name, "Stone Heart");
    EXPECT_EQ(Unlocked(), 6);
    // The close button appears when the spin is over, a little over two seconds after the tap; the
    // 0.7 s further down covers the flight to the row.
    driver.Advance(2.3f);
    ASSERT_TRUE(driver.PressButton(kClose));
    driver.Advance(0.7f);
    EXPECT_FALSE(driver.PressButton(kUnlock));
    // 50 would pay for one more draw, so the button is disabled because all relics are owned and
    // not because of the price.
    EXPECT_EQ(Record().currency.goldSoul, 50);
}
