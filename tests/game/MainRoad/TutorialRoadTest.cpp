#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "Road.h"
#include "engine/assets/Json.h"
#include "engine/core/PauseOwner.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/io/Files.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/combat/RES.h"
#include "game/core/DATA.h"
#include "game/dream/AnimUnlocked.h"
#include "game/home/BagSystem.h"
#include "game/home/InteractionZone.h"
#include "game/tutorial/PoinHelper.h"
#include "game/tutorial/TutorialFerrowind.h"
#include "game/tutorial/TutorialManager.h"

using eng::testing::Driver;

namespace {

constexpr const char* kPanels[] = {"FirstTimePlaying", "Tutorial1", "Tutorial2", "Tutorial3",  "Tutorial4",
                                   "Tutorial5",        "Tutorial7", "Tutorial8", "Tutorial11", "Tutorial12"};
constexpr const char* kAddCoin = "Canvas/DeveloperStrip/btnAddCoin";

bool InScene(const std::string& name) {
    return eng::SceneManager::GetActiveScene().name() == name;
}

eng::Json SavedRecord() {
    std::ifstream file(DATA::SavePath());
    return eng::Json::parse(file, nullptr, false);
}

int Stage() {
    return DATA::d->playerData.tutorialStage;
}

float Alpha(Driver& driver, const std::string& path) {
    const eng::GameObject* object = driver.Find(path);
    const auto* group = object ? object->GetComponent<eng::CanvasGroup>() : nullptr;
    return group ? group->alpha : -1;
}

// The stages the tutorial took, in order, from its "Tutorial Stage N" lines.
std::vector<int> StagesTaken(const Driver& driver) {
    std::vector<int> stages;
    const std::string prefix = "Tutorial Stage ";
    for (const eng::LogLine& line : driver.log())
        if (line.text.starts_with(prefix)) stages.push_back(std::stoi(line.text.substr(prefix.size())));
    return stages;
}

// A HUD menu button a player can press: interactable, its lock and level badge away.
void ExpectUnlocked(Driver& driver, const std::string& button) {
    const eng::GameObject* object = driver.Find("Canvas/HUD/" + button);
    ASSERT_NE(object, nullptr) << button;
    EXPECT_TRUE(object->GetComponent<eng::Button>()->interactable) << button;
    EXPECT_FALSE(driver.Find("Canvas/HUD/" + button + "/Lock")->activeSelf()) << button;
    EXPECT_FALSE(driver.Find("Canvas/HUD/" + button + "/LevelBadge")->activeSelf()) << button;
}

// Looks locked; it still takes a press, which opens nothing the tutorial follows.
void ExpectLocked(Driver& driver, const std::string& button) {
    ASSERT_NE(driver.Find("Canvas/HUD/" + button), nullptr) << button;
    EXPECT_TRUE(driver.Find("Canvas/HUD/" + button + "/Lock")->activeSelf()) << button;
    EXPECT_TRUE(driver.Find("Canvas/HUD/" + button + "/LevelBadge")->activeSelf()) << button;
    EXPECT_EQ(driver.Find("Canvas/HUD/" + button + "/Icon")->GetComponent<eng::Image>()->color,
              (eng::Color{0.5f, 0.5f, 0.5f, 1}))
        << button;
}

}  // namespace

// A new game led from the boot through every stage by the driver's input alone.
TEST(TutorialRoad, ANewGameWalksTheFirstWorldTutorialFromItsWelcomeToItsEnd) {
    Driver driver;
    driver.LoadScene("_First");
    ASSERT_TRUE(driver.StepUntil([] { return InScene("Gameplay 1"); }, 10));
    Road road(driver);

    // The welcome comes a second after the world starts and holds play.
    ASSERT_TRUE(driver.StepUntil([] { return Stage() == 0 && eng::Time::timeScale == 0; }, 2));
    driver.Advance(0.3f);
    ExpectLocked(driver, "PickaxeMenuButton");
    ExpectLocked(driver, "ShopMenuButton");
    EXPECT_FLOAT_EQ(Alpha(driver, "Canvas/Tutorial/FirstTimePlaying"), 1);
    EXPECT_TRUE(TutorialFerrowind::Instance->onTutorial);
    ASSERT_TRUE(driver.PressButton("Canvas/Tutorial/FirstTimePlaying/Close").ran);
    EXPECT_EQ(eng::Time::timeScale, 1) << "closing returns play";
    driver.Advance(1.4f);
    EXPECT_EQ(Stage(), 0) << "the next panel waits 1500 ms";
    driver.Advance(0.2f);
    ASSERT_EQ(Stage(), 1);
    EXPECT_EQ(eng::Time::timeScale, 0);
    EXPECT_TRUE(road.FollowTutorial()) << "the first panel is closed";
    EXPECT_EQ(eng::Time::timeScale, 1);

    // Chopping: the first hit, then the full bag.
    ASSERT_TRUE(road.MineUntilFull("Wood"));
    driver.Advance(1.5f);
    road.FollowTutorial();
    EXPECT_EQ(Stage(), 3) << "a hit, then the bag full";
    ASSERT_TRUE(road.Unload());
    EXPECT_EQ(Stage(), 4) << "the drop area";
    EXPECT_EQ(eng::Time::timeScale, 1);

    // Until the first card can be claimed; then play waits for its press.
    for (int round = 0; round < 8 && !road.WaitsForClaim(); ++round) {
        const RequestData target = *road.CheapestRequest();
        if (road.WantedKind(target).empty()) {
            road.CollectProduct();
            road.CollectLyingProducts();
            continue;
        }
        ASSERT_TRUE(road.MineFor(target));
        ASSERT_TRUE(road.Unload());
        road.CollectLyingProducts();
    }
    ASSERT_TRUE(road.WaitsForClaim());
    EXPECT_EQ(Stage(), 5);
    driver.Advance(0.3f);
    EXPECT_EQ(eng::Time::timeScale, 0) << "the card waits for its press";
    EXPECT_FLOAT_EQ(Alpha(driver, "Canvas/Tutorial/Tutorial5"), 1);
    const std::string first = road.ClaimableRequest()->ID;
    EXPECT_TRUE(driver.Find("Canvas/RequestBoard/Content/" + first + "/Parent/HandTutorial")->activeSelf());
    ASSERT_TRUE(road.Claim(first));
    EXPECT_EQ(Stage(), 6);
    EXPECT_EQ(eng::Time::timeScale, 1) << "the claim returns play";
    EXPECT_FALSE(TutorialFerrowind::Instance->onTutorial);

    // The first level-up's claim reveals the pickaxe menu; the hand points at its button.
    road.PlayToLevel(2, 2000);
    ASSERT_EQ(road.Record().level, 2);
    ASSERT_TRUE(driver.StepUntil([] { return Stage() == 7; }, 8)) << "the reveal ends in stage 7";
    EXPECT_EQ(eng::Time::timeScale, 0);
    ExpectUnlocked(driver, "PickaxeMenuButton");
    ExpectLocked(driver, "ShopMenuButton");
    ASSERT_TRUE(road.FollowTutorial()) << "opens the menu and buys";
    EXPECT_EQ(road.Record().myWeapons[1].isEquip, true) << "the second pickaxe bought";
    ASSERT_TRUE(driver.StepUntil([] { return Stage() == 10; }, 10)) << "the talent shop reveal";
    EXPECT_EQ(eng::Time::timeScale, 1);
    ExpectUnlocked(driver, "ShopMenuButton");

    // Coins from the developer button; stage 11 comes with the thousandth.
    while (road.Record().currency.coin + 200 < 1000) ASSERT_TRUE(driver.PressButton(kAddCoin).ran);
    driver.Step(2);
    EXPECT_EQ(Stage(), 10);
    ASSERT_TRUE(driver.PressButton(kAddCoin).ran);
    driver.Step();
    ASSERT_EQ(Stage(), 11);
    EXPECT_EQ(eng::Time::timeScale, 0);
    EXPECT_TRUE(driver.Find("Canvas/Tutorial/ArrowTutorial11")->activeSelf());
    ASSERT_TRUE(road.FollowTutorial()) << "both pages closed";
    EXPECT_FALSE(driver.Find("Canvas/Tutorial/Tutorial11/Tahap0")->activeSelf());
    EXPECT_TRUE(driver.Find("Canvas/Tutorial/Tutorial11/Tahap1")->activeSelf());
    EXPECT_EQ(Stage(), 11);
    EXPECT_EQ(eng::Time::timeScale, 1) << "the second page's close returns play";
    driver.Advance(0.3f);  // the panel fades out
    ASSERT_TRUE(road.FollowTutorial()) << "onto the camp's pad: its panel opens and is closed";
    EXPECT_EQ(Stage(), 13);

    const eng::Json saved = SavedRecord();
    EXPECT_EQ(saved["tutorialStage"], 13);
    EXPECT_EQ(saved["tutorialFinish"], true);
    EXPECT_EQ(eng::Time::timeScale, 1);
    EXPECT_EQ(eng::PauseOwner::Current(), 1);
    EXPECT_FALSE(TutorialFerrowind::Instance->onTutorial);
    ExpectUnlocked(driver, "PickaxeMenuButton");
    ExpectUnlocked(driver, "ShopMenuButton");
    EXPECT_FALSE(driver.Find("Canvas/Tutorial/ArrowTutorial11")->activeSelf());
    const std::vector<int> every = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    EXPECT_EQ(StagesTaken(driver), every) << "13 finishes the tutorial without a line of its own";

    // A restart shows no panel.
    driver.Restart();
    driver.LoadScene("_First");
    ASSERT_TRUE(driver.StepUntil([] { return InScene("Gameplay 1"); }, 10));
    driver.Advance(3);
    for (const char* panel : kPanels)
        EXPECT_FLOAT_EQ(Alpha(driver, std::string("Canvas/Tutorial/") + panel), 0) << panel;
    EXPECT_EQ(eng::Time::timeScale, 1);
    EXPECT_EQ(Stage(), 13);
    ExpectUnlocked(driver, "PickaxeMenuButton");
}

namespace {

constexpr const char* kHomeSwitch = "Canvas/HomeButtons/BtnDreamHome";
const eng::Vector3 kStartSign{0, 0, 6};

// Also while the real home is hidden behind the dream home.
bool Locked(Driver& driver, const char* area) {
    const eng::GameObject* found = driver.Find(std::string("Areas/") + area);
    return found && !found->GetComponent<Nimbrel::InteractionZone>()->enabled() &&
           found->transform().Find("Visual/Lock")->gameObject().activeSelf();
}

// The hand of a step's pointer rests on the home switch.
void ExpectHandOnTheSwitch(Driver& driver, const std::string& step) {
    const eng::GameObject* pointer = driver.Find(step + "PoinHelper");
    ASSERT_NE(pointer, nullptr) << step;
    EXPECT_EQ(pointer->GetComponent<PoinHelper>()->target.get(), driver.Find(kHomeSwitch)) << step;
    EXPECT_NE(driver.Find(step + "PoinHelper/PointerActive"), nullptr) << step << ": the hand shows";
}

bool ScreenShown(Driver& driver, int stage) {
    const eng::GameObject* screen = driver.Find("Canvas/TutorialManager/" + std::to_string(stage));
    return screen && screen->activeSelf();
}

// Taps a dialogue box's next button until it has hidden itself.
void ReadThrough(Driver& driver, const std::string& box, int lines) {
    const std::string next = box + "/btnNext";
    for (int line = 0; line < lines; ++line) {
        ASSERT_TRUE(driver.PressButton(next).ran) << box << " line " << line;
        driver.Step();
    }
    EXPECT_FALSE(driver.Find(box)->activeSelf()) << box << " closes after its last line";
    driver.Advance(0.25f);
}

}  // namespace

// A record stored at the home, at stage 0: through the screens the home's own steps raise, then
// by the home switch into the dream home, over the start sign into the dream level, home again
// from its pause menu, and by the switch once more to the last screen.
TEST(TutorialRoad, ARecordAtHomeWalksItsScreensAsFarAsTheHomeRaisesThem) {
    Driver driver;
    eng::Files::WriteAtomic(DATA::SavePath(), R"({"level":3,"currentScene":"MainWithUI","tutorialStage":0})");
    driver.LoadScene("_First");
    ASSERT_TRUE(driver.StepUntil([] { return InScene("MainWithUI"); }, 10));
    ASSERT_TRUE(driver.StepUntil([&] { return ScreenShown(driver, 0); }, 2));
    EXPECT_EQ(DATA::d->playerData.currency.coin, 10) << "a new purse starts at 10";
    EXPECT_TRUE(driver.Find("DreamHome")->activeSelf()) << "the welcome is in the dream home";
    for (const char* area : {"RelicArea", "WeaponArea", "WakeArea"})
        EXPECT_TRUE(Locked(driver, area)) << area;
    EXPECT_FALSE(Locked(driver, "TraderArea"));

    const std::string screen0 = "Canvas/TutorialManager/0/";
    ReadThrough(driver, screen0 + "Dialog_opening", 3);
    ASSERT_TRUE(driver.PressButton(screen0 + "Step1/btnOk").ran);
    EXPECT_EQ(Stage(), 1);
    ASSERT_TRUE(driver.StepUntil([&] { return ScreenShown(driver, 1); }, 1));
    ReadThrough(driver, "Canvas/TutorialManager/1/Dialog_opening1", 2);
    ASSERT_TRUE(driver.PressButton("Canvas/TutorialManager/1/Step1/btnOk").ran);
    for (int stage : {2, 3}) {
        ASSERT_TRUE(driver.StepUntil([&] { return ScreenShown(driver, stage); }, 1)) << stage;
        driver.Step();  // its series wires its buttons as it starts
        ASSERT_TRUE(
            driver.PressButton("Canvas/TutorialManager/" + std::to_string(stage) + "/Step0/btnOk").ran);
    }
    EXPECT_EQ(Stage(), 4);

    // The real home, by the switch's 1000 ms move, then its screen after 1000 ms more.
    ASSERT_TRUE(driver.StepUntil([&] { return ScreenShown(driver, 4); }, 2.1f));
    EXPECT_TRUE(driver.Find("Areas")->activeSelf());
    EXPECT_FALSE(driver.Find("DreamHome")->activeSelf());
    for (const char* area : {"TraderArea", "AchievementArea", "TalentArea", "DevArea"})
        EXPECT_TRUE(Locked(driver, area)) << area;
    const std::string screen4 = "Canvas/TutorialManager/4/Step0/";
    ReadThrough(driver, screen4 + "Dialog_opening2", 3);
    ExpectHandOnTheSwitch(driver, screen4);
    ASSERT_TRUE(driver.PressButton(kHomeSwitch).ran);
    EXPECT_EQ(Stage(), 5);
    EXPECT_EQ(SavedRecord()["tutorialStage"], 5);
    ASSERT_TRUE(driver.StepUntil([&] { return ScreenShown(driver, 5); }, 2));
    EXPECT_FALSE(ScreenShown(driver, 4));
    ASSERT_TRUE(driver.StepUntil([&] { return driver.Find("DreamHome")->activeSelf(); }, 2));
    driver.Advance(1.2f);  // the switch ends and the input comes back

    // The start sign opens the dream level; its pause menu leads home.
    Road road(driver);
    ASSERT_TRUE(road.RunTo(kStartSign, 0.3f));
    ASSERT_TRUE(driver.StepUntil([] { return InScene("LevelScene"); }, 5));
    EXPECT_EQ(Stage(), 6);
    EXPECT_EQ(SavedRecord()["tutorialStage"], 6);
    driver.Step(2);
    ASSERT_TRUE(driver.PressButton("Canvas/Pause/BtnPause").ran);
    driver.Step();
    ASSERT_TRUE(driver.PressButton("Canvas/Pause/Panel/Box/BtnHome").ran);
    ASSERT_TRUE(driver.StepUntil([] { return InScene("MainWithUI"); }, 5));
    EXPECT_EQ(eng::Time::timeScale, 1);

    ASSERT_TRUE(driver.StepUntil([&] { return ScreenShown(driver, 6); }, 2.1f));
    const std::string screen6 = "Canvas/TutorialManager/6/Step0/";
    ReadThrough(driver, screen6 + "Dialog_opening3", 3);
    ExpectHandOnTheSwitch(driver, screen6);
    ASSERT_TRUE(driver.PressButton(kHomeSwitch).ran);
    EXPECT_EQ(Stage(), 7);
    ASSERT_TRUE(driver.StepUntil([&] { return ScreenShown(driver, 7); }, 2));
    EXPECT_FALSE(ScreenShown(driver, 6));
    ReadThrough(driver, "Canvas/TutorialManager/7/Dialog_opening4", 2);
    EXPECT_EQ(Stage(), 8);
    EXPECT_EQ(SavedRecord()["tutorialStage"], 8);
    // The feature reveal: the weapon, then the relic, each closed by a tap, and the areas open.
    ASSERT_TRUE(Nimbrel::AnimUnlocked::instance->IsOpen());
    for (const char* area : {"RelicArea", "WeaponArea", "WakeArea", "TraderArea"})
        EXPECT_TRUE(Locked(driver, area)) << area;
    for (int reveal = 0; reveal < 2; ++reveal) {
        ASSERT_TRUE(driver.StepUntil([] { return Nimbrel::AnimUnlocked::instance->CloseReady(); }, 3));
        ASSERT_TRUE(driver.PressButton("Canvas/AnimUnlocked/ButtonClose").ran) << reveal;
    }
    ASSERT_TRUE(driver.StepUntil([] { return !Nimbrel::AnimUnlocked::instance->IsOpen(); }, 1));
    for (const char* area : {"RelicArea", "WeaponArea", "WakeArea", "TraderArea"})
        EXPECT_FALSE(Locked(driver, area)) << area;
    driver.Advance(2);
    for (int stage = 0; stage <= 7; ++stage) EXPECT_FALSE(ScreenShown(driver, stage)) << stage;
    EXPECT_TRUE(driver.Find("DreamHome")->activeSelf());
    EXPECT_TRUE(RES::InputChannel()->IsActive) << "the player moves again";
}
