/*
 * Drives the pickaxe menu in the gameplay scenes and checks its offer, its purchase and its
 * upgrade animation. Owned records are matched to weapon definitions by name, and the menu offers
 * the definition one mining power above the equipped one, if its isActive flag and the player's
 * world allow it. Tests change DATA's record directly, then call Init or use the buttons to have
 * the change read; the coin bubble needs a Step. A purchase pays, equips, saves and tells its
 * listeners at once, but the pickaxe reaches the player's hand only when the animation panel is
 * closed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "SoundPlayer.h"
#include "TutorialDone.h"
#include "engine/assets/Json.h"
#include "engine/audio/AudioLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/io/Files.h"
#include "engine/testing/Driver.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/combat/RES.h"
#include "game/combat/WeaponSystem.h"
#include "game/config/LevelUpSO.h"
#include "game/core/DATA.h"
#include "game/meta/LevelUpManager.h"
#include "game/meta/WeaponManager.h"

using eng::testing::Driver;
using Nimbrel::WeaponManager;

namespace {

constexpr const char* kOpen = "Canvas/HUD/PickaxeMenuButton";
constexpr const char* kBubble = "Canvas/HUD/PickaxeMenuButton/Bubble";
constexpr const char* kHudIcon = "Canvas/HUD/PickaxeMenuButton/Icon";
constexpr const char* kMenu = "Canvas/WeaponMenu/Menu";
constexpr const char* kBuy = "Canvas/WeaponMenu/Menu/Window/btnUpgrade";
constexpr const char* kCloseMenu = "Canvas/WeaponMenu/Menu/Window/btnClose";
constexpr const char* kPicture = "Canvas/WeaponMenu/Menu/Window/Frame/Icon";
constexpr const char* kName = "Canvas/WeaponMenu/Menu/Window/txtValue";
constexpr const char* kPrice = "Canvas/WeaponMenu/Menu/Window/Price/txtPrice";
constexpr const char* kReason = "Canvas/WeaponMenu/Menu/Window/txtCannotUpgrade";
// The animation panel sits beside Menu, not inside it, and each has its own CanvasGroup, so their
// states are checked separately.
constexpr const char* kUpgradePanel = "Canvas/WeaponMenu/PanelUpgrade";
constexpr const char* kUpgradeName = "Canvas/WeaponMenu/PanelUpgrade/Popup/Name";
constexpr const char* kUpgradeIcon = "Canvas/WeaponMenu/PanelUpgrade/Popup/Icon";
constexpr const char* kCloseUpgrade = "Canvas/WeaponMenu/PanelUpgrade/Popup/btnClose";
// Addressed apart from its button because the label is what scales from 0 to 1; the button itself
// accepts presses earlier, without effect.
constexpr const char* kCloseUpgradeLabel = "Canvas/WeaponMenu/PanelUpgrade/Popup/btnClose/Text";
constexpr const char* kClaim = "Canvas/LevelUpPanel/Popup/Button_Claim";
constexpr float kPastFade = 0.25f;  // seconds, longer than the menu's fades

void SpawnBootObjects(Driver& driver) {
    // FinishTutorial changes the record that DATA holds, so it has to follow the spawn.
    FinishTutorial(driver.Spawn<DATA>("DATA").playerData);
    driver.Build([&] { SpawnSoundPlayer(driver); });
}

PlayerData& Record() {
    return DATA::d->playerData;
}

// Tests compare the returned pointer with the menu's offer and the player's weapon, so equal
// powers must give the same object and not an equal copy.
std::shared_ptr<WeaponSO> PickaxeOfPower(int power) {
    return DATA::GetWeaponSOAccordingMaterialLevel(power);
}

// The raw text lets a test check that the whole file stayed unchanged; Saved parses the same text.
std::string SavedText() {
    return eng::Files::Read(DATA::SavePath()).value_or("{}");
}

eng::Json Saved() {
    return eng::Json::parse(SavedText());
}

// Counts over the whole log so far, so a test that wants the lines of one action must subtract an
// earlier count.
int LogLinesWith(const Driver& driver, std::string_view fragment) {
    return static_cast<int>(std::ranges::count_if(driver.log(), [&](const eng::LogLine& line) {
        return line.text.find(fragment) != std::string::npos;
    }));
}

// "Gameplay 1" on a new record: the menu has made one owned record per pickaxe.
class WeaponMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        SpawnBootObjects(driver);
        driver.LoadScene("Gameplay 1");
        driver.Step();
        menu = WeaponManager::Instance.get();
        ASSERT_NE(menu, nullptr);
        // Each definition needs its record before the tests start, because EquipPower dereferences
        // the one it looks up.
        ASSERT_EQ(Record().myWeapons.size(), menu->weaponSOs.size());
        // Each announced purchase adds one, which lets the tests tell a sale from a refusal.
        menu->AddListenerUpgrade([this] { ++upgrades; });
    }

    // Equips the pickaxe of mining power `power` alone and says whether the next one may be bought.
    void EquipPower(int power, bool nextActive) {
        // All flags are cleared first, because the menu goes by the first equipped record in the
        // list and an older claim could win.
        for (MyWeapon& owned : Record().myWeapons) owned.isEquip = false;
        DATA::d->FindMyWeaponAccordingMiningPower(power)->isEquip = true;
        // The highest pickaxe has no successor, so there may be no record to change.
        if (MyWeapon* next = DATA::d->FindMyWeaponAccordingMiningPower(power + 1))
            next->isActive = nextActive;
        // Without this the labels and the offer would still show the state before the flags
        // changed.
        menu->Init();
    }

    template <class T>
    T& At(std::string_view path) const {
        // ASSERT macros need a function that returns void, so a missing object is reported through
        // EXPECT, with its path.
        eng::GameObject* object = driver.Find(path);
        EXPECT_NE(object, nullptr) << path;
        return *object->GetComponent<T>();
    }
    std::string Label(std::string_view path) const { return At<eng::Text>(path).text; }
    std::string Sprite(std::string_view path) const { return At<eng::Image>(path).sprite; }
    // False if the object or a parent is inactive. The menu closes through its CanvasGroup and its
    // objects stay active, so the buy button can count as shown while the menu is closed.
    bool Shown(std::string_view path) const {
        eng::GameObject* object = driver.Find(path);
        return object && object->activeInHierarchy();
    }
    float ScaleOf(std::string_view path) const { return driver.Find(path)->transform().localScale().x; }
    eng::CanvasGroup& Group(std::string_view path) const { return At<eng::CanvasGroup>(path); }

    // A refused press, such as one on a button in a closed menu, fails the test with the driver's
    // reason. An accepted press may still have no effect, so callers check the outcome themselves.
    void Press(std::string_view path) const {
        auto press = driver.PressButton(path);
        EXPECT_TRUE(press) << press.failure;
    }
    // Opens the menu by its HUD button and presses buy.
    void BuyByButtons() const {
        // The menu must be opened first: the driver refuses the buy button while the menu is
        // closed.
        Press(kOpen);
        Press(kBuy);
    }

    Driver driver;
    WeaponManager* menu = nullptr;
    int upgrades = 0;
};

}  // namespace

TEST_F(WeaponMenuTest, OffersTheNextPickaxeUnlessTheLevelOrTheWorldHoldsItBack) {
    // The highest power on offer is 8 in world 1, 16 in world 2 and 24 in world 3. In world 1, a
    // player with power 7 can buy 8, but one with power 8 would need 9 and is held back.
    struct Case {
        int world;
        int power;  // of the equipped pickaxe
        bool nextActive;
        const char* reason;  // empty: it can be bought
    } cases[] = {
        {1, 7, true, ""},
        {1, 8, true, "UNLOCK IN NEXT WORLD!"},
        {1, 12, true, "UNLOCK IN NEXT WORLD!"},
        {2, 8, true, ""},
        {2, 15, true, ""},
        {2, 16, true, "UNLOCK IN NEXT WORLD!"},
        {3, 16, true, ""},
        {3, 23, true, ""},
        {1, 2, false, "YOUR LEVEL IS TO LOW!"},
        {1, 8, false, "YOUR LEVEL IS TO LOW!"},  // the first reason wins
        {2, 10, false, "YOUR LEVEL IS TO LOW!"},
        {3, 20, false, "YOUR LEVEL IS TO LOW!"},
    };
    for (const auto& c : cases) {
        const std::string where = "world " + std::to_string(c.world) + ", power " + std::to_string(c.power);
        Record().playerWorld = c.world;
        EquipPower(c.power, c.nextActive);
        const auto next = PickaxeOfPower(c.power + 1);
        ASSERT_NE(next, nullptr) << where;
        Record().currency.coin = next->price;  // always affordable
        // The bubble follows the coins from frame to frame, so it needs a step after the purse is
        // set. The labels were already set by Init.
        driver.Step();

        const bool buyable = c.reason[0] == '\0';
        // nama is the text shown to the player; name is the key that records and the save file
        // carry as ID.
        EXPECT_EQ(Label(kName), next->nama) << where;
        EXPECT_EQ(Label(kPrice), std::to_string(next->price)) << where;
        EXPECT_EQ(Sprite(kPicture), next->icon) << where;
        EXPECT_EQ(Shown(kBuy), buyable) << where;
        EXPECT_EQ(Shown(kReason), !buyable) << where;
        EXPECT_EQ(Label(kReason), c.reason) << where;
        // A held-back offer still shows its name and price, but currentWeaponSO is null, so there
        // is nothing to buy.
        EXPECT_EQ(menu->currentWeaponSO, buyable ? next : nullptr) << where;
        EXPECT_EQ(Shown(kBubble), buyable) << where;
    }
}

TEST_F(WeaponMenuTest, TheHighestPickaxeShowsMaxLevelWithItsOwnPriceAndNoBubble) {
    // The last definition is taken as the highest, so weaponSOs must end with the greatest mining
    // power.
    const auto top = menu->weaponSOs.back();
    Record().playerWorld = 3;
    EquipPower(top->miningPower, true);
    // Ample coins and the last world rule out the other reasons for a hidden bubble.
    Record().currency.coin = top->price + 100000;
    driver.Step();

    EXPECT_EQ(Label(kReason), "Max Level");
    EXPECT_TRUE(Shown(kReason));
    EXPECT_FALSE(Shown(kBuy));
    EXPECT_EQ(Label(kName), top->nama);
    EXPECT_EQ(Label(kPrice), std::to_string(top->price));
    EXPECT_EQ(Sprite(kPicture), top->icon);
    EXPECT_EQ(menu->currentWeaponSO, nullptr);
    EXPECT_FALSE(Shown(kBubble));
}

TEST_F(WeaponMenuTest, TheBubbleShowsExactlyWhileTheOfferIsAffordable) {
    Record().playerWorld = 1;
    EquipPower(1, true);
    const int price = PickaxeOfPower(2)->price;
    struct Case {
        // Holding exactly the price is enough. The last case drops to 0 after the bubble was
        // shown, so it must also hide again.
        int coin;
        bool shown;
    } cases[] = {{price - 1, false}, {price, true}, {price + 1, true}, {0, false}};
    for (const auto& c : cases) {
        Record().currency.coin = c.coin;
        driver.Step();
        EXPECT_EQ(Shown(kBubble), c.shown) << c.coin << " coins";
    }
}

TEST_F(WeaponMenuTest, ExactlyThePriceBuysAndLeavesOnlyTheNewPickaxeEquipped) {
    Record().playerWorld = 2;
    EquipPower(3, true);
    DATA::d->FindMyWeaponAccordingMiningPower(6)->isEquip = true;  // a second, later claim to be in use
    // With powers 3 and 6 both equipped, the first in the list counts: the offer is 4, not 7.
    menu->Init();
    const auto next = PickaxeOfPower(4);
    Record().currency.coin = next->price;

    BuyByButtons();
    EXPECT_EQ(Record().currency.coin, 0);
    // The purchase must clear the stray claim on power 6 too, not only that of the pickaxe it
    // replaces.
    EXPECT_EQ(std::ranges::count_if(Record().myWeapons, &MyWeapon::isEquip), 1);
    EXPECT_EQ(DATA::d->FindActiveWeapon()->ID, next->name);
    EXPECT_TRUE(DATA::d->FindActiveWeapon()->isUnlock);

    const eng::Json saved = Saved();
    EXPECT_EQ(saved["currency"]["coin"], 0) << "the payment is saved with the purchase";
    // Collected as a list, so a second equipped entry in the file would show up as an extra ID.
    std::vector<std::string> equipped;
    for (const auto& owned : saved["myWeapons"])
        if (owned["isEquip"] == true) equipped.push_back(owned["ID"]);
    EXPECT_EQ(equipped, std::vector<std::string>{next->name});
    EXPECT_EQ(upgrades, 1);
}

TEST_F(WeaponMenuTest, APurchasePaysThenSavesOnce) {
    Record().playerWorld = 1;
    EquipPower(2, true);
    const auto next = PickaxeOfPower(3);
    Record().currency.coin = next->price + 30;
    Press(kOpen);
    // Counted once the menu is open, so only saves made by the purchase itself are compared.
    const int savesBefore = LogLinesWith(driver, "Save success");

    Press(kBuy);
    EXPECT_EQ(LogLinesWith(driver, "Save success"), savesBefore + 1);
    const eng::Json saved = Saved();
    EXPECT_EQ(saved["currency"]["coin"], 30);
    EXPECT_EQ(saved["currency"]["coinSpent"], Record().currency.coinSpent);
    // Records lie in order of mining power from 0, so index 3 is the pickaxe of power 3.
    EXPECT_EQ(saved["myWeapons"][3]["ID"], next->name);
    EXPECT_EQ(saved["myWeapons"][3]["isEquip"], true);
}

TEST_F(WeaponMenuTest, NothingIsBoughtWhileTheUpgradeAnimationIsUp) {
    Record().playerWorld = 3;
    EquipPower(1, true);
    // Makes the following offer buyable as well. Since the purse covers both prices, only the open
    // animation panel can stop a second sale.
    DATA::d->FindMyWeaponAccordingMiningPower(3)->isActive = true;
    const int firstPrice = PickaxeOfPower(2)->price;
    const int secondPrice = PickaxeOfPower(3)->price;
    Record().currency.coin = firstPrice + secondPrice;
    BuyByButtons();
    ASSERT_EQ(upgrades, 1);
    ASSERT_TRUE(menu->IsUpgrading());

    float at = 0;
    // The presses fall at 0, 1 and 2.9 seconds. The last is past the 2850 ms at which the close
    // starts to work, so purchases stay blocked until the panel is closed, not just while it
    // plays.
    for (float wait : {0.0f, 1.0f, 1.9f}) {
        driver.Advance(wait);
        at += wait;
        Press(kBuy);  // the offer behind the panel is the next pickaxe
        EXPECT_EQ(upgrades, 1) << at << " s into the animation";
        EXPECT_EQ(Record().currency.coin, secondPrice) << at << " s into the animation";
        EXPECT_EQ(DATA::d->FindActiveWeaponSO(), PickaxeOfPower(2)) << at << " s into the animation";
    }
    Press(kCloseUpgrade);
    EXPECT_FALSE(menu->IsUpgrading());
    // Closing the panel closed the menu too, so it has to be opened again before buying.
    BuyByButtons();
    EXPECT_EQ(upgrades, 2) << "the next purchase goes through once the panel is closed";
    EXPECT_EQ(Record().currency.coin, 0);
    EXPECT_EQ(DATA::d->FindActiveWeaponSO(), PickaxeOfPower(3));
}

TEST_F(WeaponMenuTest, ALadderStepWithoutItsRecordGetsOneBeforeTheOffer) {
    Record().playerWorld = 1;
    EquipPower(4, true);
    const auto next = PickaxeOfPower(5);
    // Init has to add the missing record again with every flag false, which is why the level
    // message shows at first.
    std::erase_if(Record().myWeapons, [&](const MyWeapon& owned) { return owned.ID == next->name; });
    menu->Init();

    const MyWeapon* added = DATA::d->FindMyWeapon(next->name);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(*added, (MyWeapon{next->name, false, false, false}));
    EXPECT_EQ(Label(kReason), "YOUR LEVEL IS TO LOW!");
    // Drops the pointer into myWeapons, which would dangle if the vector moved its elements.
    added = nullptr;
    // No Init follows, so the button presses themselves have to pick up the changed flag.
    DATA::d->FindMyWeapon(next->name)->isActive = true;
    Record().currency.coin = next->price;
    BuyByButtons();
    EXPECT_EQ(DATA::d->FindActiveWeaponSO(), next) << "the new record is the one bought";
    EXPECT_EQ(std::ranges::count(Record().myWeapons, next->name, &MyWeapon::ID), 1);
}

TEST_F(WeaponMenuTest, ARecordWithoutADefinitionIsIgnoredWithOneLogLine) {
    Record().playerWorld = 1;
    // Lands between the records of powers 1 and 2, so the search for the next step has to pass
    // over it. From here on, index no longer equals mining power for the records behind it.
    Record().myWeapons.insert(Record().myWeapons.begin() + 2, MyWeapon{"0_Lost", true, true, false});
    EquipPower(1, true);
    // The unknown record is met on every round, yet it must be logged only once.
    for (int i = 0; i < 3; ++i) {
        menu->InitMyWeapon();
        menu->Init();
    }
    EXPECT_EQ(LogLinesWith(driver, "'0_Lost' has no definition"), 1);
    EXPECT_EQ(Label(kName), PickaxeOfPower(2)->nama) << "the ladder goes on past it";
    Record().currency.coin = PickaxeOfPower(2)->price;
    BuyByButtons();
    EXPECT_EQ(DATA::d->FindActiveWeaponSO(), PickaxeOfPower(2));
    EXPECT_EQ(Record().myWeapons.size(), menu->weaponSOs.size() + 1) << "the record is kept";
}

TEST_F(WeaponMenuTest, AWorldOutsideOneToThreeCountsAsTheFirst) {
    // Worlds 0, 4 and -1 all get world 1's limit of power 8. World 4 is not treated like world 3,
    // where a player with power 8 could go on to 9.
    struct Case {
        int world;
        int power;
        const char* reason;
    } cases[] = {{0, 7, ""},
                 {0, 8, "UNLOCK IN NEXT WORLD!"},
                 {4, 8, "UNLOCK IN NEXT WORLD!"},
                 {-1, 12, "UNLOCK IN NEXT WORLD!"},
                 {4, 3, ""}};
    for (const auto& c : cases) {
        const std::string where = "world " + std::to_string(c.world) + ", power " + std::to_string(c.power);
        Record().playerWorld = c.world;
        EquipPower(c.power, true);
        EXPECT_EQ(Label(kReason), c.reason) << where;
        EXPECT_EQ(Shown(kBuy), c.reason[0] == '\0') << where;
        EXPECT_TRUE(
            driver.LogContains("world " + std::to_string(c.world) + " is not a mining world; counted as 1"))
            << where;
    }
}

TEST_F(WeaponMenuTest, ShortOfCoinsTheNoticeSaysSoAndNothingChanges) {
    Record().playerWorld = 1;
    EquipPower(1, true);
    Record().currency.coin = PickaxeOfPower(2)->price - 1;
    // Saving first makes the file match the changed record, so the text compared later reflects
    // only what the refused purchase does.
    DATA::d->SaveData();
    eng::Time::timeScale = 0;  // nothing else in play changes the record meanwhile
    const PlayerData before = Record();
    const std::string savedBefore = SavedText();

    BuyByButtons();
    EXPECT_EQ(Label("Canvas/Notice/Popup/Text_Title"), "Notice!");
    EXPECT_EQ(Label("Canvas/Notice/Popup/Text_Info"), "Your coins is not enough!");
    EXPECT_TRUE(Group("Canvas/Notice").blocksRaycasts);
    // Three seconds outlast the whole upgrade animation, so a purchase that took effect late would
    // show as well.
    driver.Advance(3);
    EXPECT_EQ(Record().currency.coin, before.currency.coin);
    EXPECT_EQ(Record().myWeapons, before.myWeapons);
    EXPECT_EQ(SavedText(), savedBefore);
    EXPECT_EQ(upgrades, 0);
    EXPECT_FALSE(Group(kUpgradePanel).blocksRaycasts) << "no upgrade animation";
    EXPECT_TRUE(Shown(kBuy)) << "the offer stands";
}

TEST_F(WeaponMenuTest, APurchaseByTheButtonsEndsWithTheNewPickaxeInHandAndSaved) {
    Record().playerWorld = 1;
    EquipPower(1, true);
    const auto old = PickaxeOfPower(1);
    const auto next = PickaxeOfPower(2);
    Record().currency.coin = next->price + 7;
    eng::Time::timeScale = 0;  // a tutorial panel may pause play: the menu runs on real time

    EXPECT_FALSE(driver.PressButton(kBuy)) << "closed until opened";
    Press(kOpen);
    // The group takes input as soon as the menu opens; only its alpha needs the fade time.
    EXPECT_TRUE(Group(kMenu).blocksRaycasts);
    driver.Advance(kPastFade);
    EXPECT_FLOAT_EQ(Group(kMenu).alpha, 1);

    Press(kBuy);
    EXPECT_EQ(upgrades, 1);
    EXPECT_EQ(Record().currency.coin, 7);
    EXPECT_EQ(Label("Canvas/HUD/Coin/txtValue"), "7");
    EXPECT_EQ(Sprite(kHudIcon), next->icon);
    const eng::Json saved = Saved();
    // Index 2 is the new pickaxe and index 1 the old one, whose equipped flag must be cleared in
    // the same save.
    EXPECT_EQ(saved["myWeapons"][2]["ID"], next->name);
    EXPECT_EQ(saved["myWeapons"][2]["isEquip"], true);
    EXPECT_EQ(saved["myWeapons"][2]["isUnlock"], true);
    EXPECT_EQ(saved["myWeapons"][1]["isEquip"], false);

    // The old picture charges up, then turns into the new one as the name and the close appear.
    EXPECT_TRUE(Group(kUpgradePanel).blocksRaycasts);
    EXPECT_EQ(Sprite(kUpgradeIcon), old->icon);
    EXPECT_EQ(Label(std::string(kUpgradeName) + "/txtName"), next->nama);
    // The name and the close label start at scale 0 and must reach 1 by the time the close works.
    EXPECT_FLOAT_EQ(ScaleOf(kUpgradeName), 0);
    EXPECT_FLOAT_EQ(ScaleOf(kCloseUpgradeLabel), 0);
    // Time counts from the purchase: 1 s falls in the charge, 2.5 s after the reveal at 2350 ms,
    // and 3 s after the close is wired at 2850 ms. If the animation's timing changes, these waits
    // must change with it.
    driver.Advance(1);
    Press(kCloseUpgrade);
    EXPECT_TRUE(Group(kUpgradePanel).blocksRaycasts) << "the close is not wired before the reveal";
    driver.Advance(1.5f);  // past 2350 ms
    EXPECT_EQ(Sprite(kUpgradeIcon), next->icon);
    Press(kCloseUpgrade);
    EXPECT_TRUE(Group(kUpgradePanel).blocksRaycasts) << "the close is wired 500 ms after the reveal";
    EXPECT_TRUE(std::ranges::any_of(eng::AudioLog::plays(), [](const eng::AudioLog::Play& play) {
        return play.clip == "SFX/Clips/success_forge";
    }));
    driver.Advance(0.5f);  // past 2850 ms
    EXPECT_FLOAT_EQ(ScaleOf(kUpgradeName), 1);
    EXPECT_FLOAT_EQ(ScaleOf(kCloseUpgradeLabel), 1);
    // The record has been equipped and saved since the purchase, but the weapon used in play waits
    // for the close.
    ASSERT_NE(RES::PlayerData()->weapon, next) << "the new pickaxe is not in hand before the close";

    Press(kCloseUpgrade);
    EXPECT_FALSE(Group(kUpgradePanel).blocksRaycasts);
    EXPECT_FALSE(Group(kMenu).blocksRaycasts) << "closing the animation closes the menu";
    EXPECT_EQ(RES::PlayerData()->weapon, next);
    ASSERT_TRUE(WeaponSystem::instance->rightHandTemp);
    // A single child means that the old model was replaced and not left beside the new one.
    EXPECT_EQ(WeaponSystem::instance->rightHandTemp->transform().childCount(), 1);
    driver.Advance(kPastFade);
    EXPECT_FLOAT_EQ(Group(kUpgradePanel).alpha, 0);
    EXPECT_FLOAT_EQ(Group(kMenu).alpha, 0);
    EXPECT_FALSE(driver.PressButton(kCloseUpgrade)) << "closed";
    EXPECT_EQ(upgrades, 1) << "one announcement per purchase";
}

TEST_F(WeaponMenuTest, EachPurchaseIsAnnouncedOnceToItsListeners) {
    Record().playerWorld = 3;
    // Starting at power 0 makes the purchases climb through 1, 2 and 3, so upgrades must equal the
    // power just bought.
    EquipPower(0, true);
    for (int power = 1; power <= 3; ++power) {
        DATA::d->FindMyWeaponAccordingMiningPower(power)->isActive = true;
        menu->Init();
        Record().currency.coin = PickaxeOfPower(power)->price;
        BuyByButtons();
        EXPECT_EQ(upgrades, power);
        EXPECT_EQ(DATA::d->FindActiveWeaponSO(), PickaxeOfPower(power));
        // Goes past 2850 ms, when the close starts to work. Without the wait the panel would stay
        // up and block the next purchase.
        driver.Advance(3);
        Press(kCloseUpgrade);
        EXPECT_EQ(RES::PlayerData()->weapon, PickaxeOfPower(power));
    }
    // Adds 100 so that a call after removal stands out: the next purchase must bring the count to
    // 4, not 104.
    const int handle = menu->AddListenerUpgrade([this] { upgrades += 100; });
    menu->RemoveListenerUpgrade(handle);
    Record().currency.coin = PickaxeOfPower(4)->price;
    DATA::d->FindMyWeaponAccordingMiningPower(4)->isActive = true;
    BuyByButtons();
    EXPECT_EQ(upgrades, 4) << "a removed listener hears no more";
}

TEST_F(WeaponMenuTest, ALevelUpClaimRefreshesTheOffer) {
    Record().playerWorld = 1;
    EquipPower(1, false);
    ASSERT_EQ(Label(kReason), "YOUR LEVEL IS TO LOW!");
    auto table = std::make_shared<LevelUpSO>();
    // A table made here, with the pickaxe of power 2 as its reward, keeps the test independent of
    // the authored level-ups.
    table->levelUpScaling = {{.level = 0, .isRewardPickaxe = true, .pickaxeReward = 2}};
    LevelUpManager::Instance->levelUpSO = table;
    Record().level = 3;
    Record().exp = 0;
    // NextEXP has to be worked out for the level just set, so that adding exactly that amount
    // gives the level-up.
    DATA::d->CalculateNextExp();
    DATA::d->AddExp(DATA::d->NextEXP);
    // The level-up sets the flag at once, but the menu keeps its old message until the claim
    // refreshes it.
    ASSERT_TRUE(DATA::d->FindMyWeaponAccordingMiningPower(2)->isActive);
    EXPECT_EQ(Label(kReason), "YOUR LEVEL IS TO LOW!") << "shown until the claim";

    Press(kClaim);
    driver.Advance(kPastFade);
    EXPECT_TRUE(Shown(kBuy));
    EXPECT_FALSE(Shown(kReason));
    EXPECT_EQ(menu->currentWeaponSO, PickaxeOfPower(2));
}

TEST(WeaponMenuInEveryWorld, TheHudButtonOpensTheMenuAndItsCloseButtonClosesIt) {
    Driver driver;
    SpawnBootObjects(driver);
    // One Driver and one DATA go through all three scenes, while the manager and the CanvasGroup
    // are looked up again after each load.
    for (const char* scene : {"Gameplay 1", "Gameplay 2", "Gameplay 3"}) {
        driver.LoadScene(scene);
        driver.Step();
        ASSERT_TRUE(WeaponManager::Instance) << scene;
        EXPECT_EQ(driver.Find(kHudIcon)->GetComponent<eng::Image>()->sprite,
                  DATA::d->FindActiveWeaponSO()->icon)
            << scene;
        auto* group = driver.Find(kMenu)->GetComponent<eng::CanvasGroup>();
        ASSERT_TRUE(driver.PressButton(kOpen)) << scene;
        // An open menu needs both flags on, and a closed one needs both off, at once and before
        // the fade ends.
        EXPECT_TRUE(group->blocksRaycasts && group->interactable) << scene;
        ASSERT_TRUE(driver.PressButton(kCloseMenu)) << scene;
        EXPECT_FALSE(group->blocksRaycasts || group->interactable) << scene;
        driver.Advance(kPastFade);
        EXPECT_FLOAT_EQ(group->alpha, 0) << scene;
        EXPECT_EQ(std::ranges::count_if(DATA::d->playerData.myWeapons, &MyWeapon::isEquip), 1) << scene;
    }
}

// A record saved at a set level (as a world's gate sets it) skipped the level-ups that grant the
// pickaxes up to that level: the world's start makes each of them buyable, and no more.
TEST(WeaponMenuAtWorldStart, EveryPickaxeTheLevelUpsGrantUpToTheLevelIsActive) {
    // In the first case level 9 grants powers up to 8, so the offer above the equipped 7 is open.
    // In the last, level 1 grants nothing above power 0, and the offer of power 1 gets the level
    // message.
    struct Case {
        int world, level, equippedPower;
        const char* reason;  // of the offer that follows
    } cases[] = {
        {1, 9, 7, ""}, {2, 10, 8, ""}, {2, 14, 8, ""}, {3, 20, 16, ""}, {1, 1, 0, "YOUR LEVEL IS TO LOW!"}};
    for (const auto& c : cases) {
        const std::string where = "world " + std::to_string(c.world) + " at level " + std::to_string(c.level);
        Driver driver;
        // Nothing above the equipped power is written as active, so a higher active flag must come
        // from the world's start. IDs run one ahead of the power: power 0 is 1_Pickaxe and power
        // 24 is 25_Pickaxe.
        eng::Json weapons = eng::Json::array();
        for (int power = 0; power <= 24; ++power)
            weapons.push_back({{"ID", std::to_string(power + 1) + "_Pickaxe"},
                               {"isActive", power <= c.equippedPower},
                               {"isUnlock", power <= c.equippedPower},
                               {"isEquip", power == c.equippedPower}});
        // The file must be in place before DATA is spawned and the scene starts, or the game would
        // begin with a new record.
        eng::Files::WriteAtomic(
            DATA::SavePath(),
            eng::Json{{"level", c.level}, {"playerWorld", c.world}, {"myWeapons", weapons}}.dump());
        SpawnBootObjects(driver);
        driver.LoadScene("Gameplay " + std::to_string(c.world));
        driver.Step();

        const eng::Json saved = Saved();
        for (int power = 0; power <= 24; ++power) {
            // Level L grants powers up to L - 1, and what was already active stays so. World 2 at
            // level 14 with power 8 equipped gives max(13, 8) = 13, so power 14 and above stay
            // inactive.
            const bool granted = power <= std::max(c.level - 1, c.equippedPower);
            EXPECT_EQ(DATA::d->FindMyWeaponAccordingMiningPower(power)->isActive, granted)
                << where << ", power " << power;
            EXPECT_EQ(saved["myWeapons"][power]["isActive"], granted) << where << ", power " << power;
        }
        const std::string reason = driver.Find(kReason)->GetComponent<eng::Text>()->text;
        EXPECT_EQ(reason, c.reason) << where;
    }
}

TEST(WeaponMenuLookup, FindWeaponSOByIdTakesTheLastDefinitionOfThatName) {
    // name is the key searched for; nama only tells apart two entries that share a key.
    auto named = [](std::string name, std::string nama) {
        auto weapon = std::make_shared<WeaponSO>();
        weapon->name = std::move(name);
        weapon->nama = std::move(nama);
        return weapon;
    };
    // A search for an absent name goes through the whole list, so it has to pass over the null
    // entry.
    const std::vector<std::shared_ptr<WeaponSO>> list = {
        named("2_Pickaxe", "first"), nullptr, named("3_Pickaxe", "other"), named("2_Pickaxe", "last")};
    EXPECT_EQ(WeaponManager::FindWeaponSOByID("2_Pickaxe", list)->nama, "last");
    EXPECT_EQ(WeaponManager::FindWeaponSOByID("3_Pickaxe", list)->nama, "other");
    // No match gives null, so a caller has to test the result before using it.
    EXPECT_EQ(WeaponManager::FindWeaponSOByID("9_Pickaxe", list), nullptr);
    EXPECT_EQ(WeaponManager::FindWeaponSOByID("2_pickaxe", list), nullptr) << "names compare exactly";
}
