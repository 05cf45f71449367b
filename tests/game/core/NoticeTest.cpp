#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "engine/audio/AudioLog.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/testing/Driver.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/IconManager.h"
#include "game/core/Notice.h"
#include "game/core/SFXManager.h"

namespace {

constexpr std::string_view kPopup = "Canvas/Notice/Popup";
constexpr std::string_view kConfirm = "Canvas/Notice/PopupConfirmRefund";
constexpr std::string_view kMessageOk = "Canvas/Notice/Popup/Button_Ok";
constexpr std::string_view kConfirmOk = "Canvas/Notice/PopupConfirmRefund/Button_Ok";
constexpr std::string_view kCancel = "Canvas/Notice/PopupConfirmRefund/Button_Cancel";
constexpr std::string_view kPriceIcon = "Canvas/Notice/PopupConfirmRefund/Button_Ok/GroupCash/Image";
constexpr std::string_view kPriceLabel = "Canvas/Notice/PopupConfirmRefund/Button_Ok/GroupCash/Text_Price";
constexpr std::string_view kMessageIcon = "Canvas/Notice/Popup/icon";
constexpr float kPastFade = 0.2f;  // seconds, longer than a notice's fade

// The home scene with its notice, played while paused: every fade must run on real time.
class NoticeTest : public ::testing::Test {
protected:
    void SetUp() override {
        driver.LoadScene("MainWithUI");
        driver.Step();
        ASSERT_TRUE(Notice::notice);
        eng::Time::timeScale = 0;
    }

    eng::CanvasGroup& Group() { return *Notice::notice->GetComponent<eng::CanvasGroup>(); }
    bool Shown(std::string_view path) {
        eng::GameObject* object = driver.Find(path);
        return object && object->activeInHierarchy();
    }
    template <class T>
    T& At(std::string_view path) {
        return *driver.Find(path)->GetComponent<T>();
    }
    void Press(std::string_view path) {
        auto press = driver.PressButton(path);
        EXPECT_TRUE(press) << press.failure;
    }
    void Confirm(std::function<void()> action, TypePrice price = TypePrice::keys,
                 std::string priceText = "30") {
        Notice::notice->NotifUpConfirmRefund("Notice!", "Are you sure to buy it?", std::move(action), price,
                                             priceText);
    }

    eng::testing::Driver driver;
};

}  // namespace

TEST_F(NoticeTest, MessageFadesInAndOutOnRealTimeWhilePaused) {
    Notice::notice->NotifUp("Notice!", "Your coin is not enough!");
    EXPECT_TRUE(Group().blocksRaycasts) << "input is blocked as the fade starts";
    EXPECT_TRUE(Shown(kPopup));
    EXPECT_FALSE(Shown(kConfirm));
    EXPECT_EQ(At<eng::Text>(std::string(kPopup) + "/Text_Title").text, "Notice!");
    EXPECT_EQ(At<eng::Text>(std::string(kPopup) + "/Text_Info").text, "Your coin is not enough!");

    driver.Advance(0.05f);
    EXPECT_GT(Group().alpha, 0);
    EXPECT_LT(Group().alpha, 1) << "a fade, not a jump";
    driver.Advance(kPastFade);
    EXPECT_FLOAT_EQ(Group().alpha, 1);

    Press(kMessageOk);
    EXPECT_FALSE(Group().blocksRaycasts);
    driver.Advance(kPastFade);
    EXPECT_FLOAT_EQ(Group().alpha, 0);
    EXPECT_FALSE(driver.PressButton(kMessageOk)) << "a closed notice takes no presses";
}

TEST_F(NoticeTest, ClosingClicks) {
    driver.Build([] {
        auto& sounds = eng::GameObject::Create("SFXManager").AddComponent<SFXManager>();
        auto& player = eng::GameObject::Create("SFXPlayer", &sounds.transform());
        player.AddComponent<eng::AudioSource>();
        sounds.sfxPlayer = player;
    });
    driver.Step();
    Confirm([] {});
    Press(kCancel);
    driver.Advance(kPastFade);
    ASSERT_EQ(eng::AudioLog::plays().size(), 1u);
    EXPECT_EQ(eng::AudioLog::plays()[0].clip, "SFX/Clips/click");
}

TEST_F(NoticeTest, ConfirmationShowsAtOnceAndOnlyOkRunsTheActionOnce) {
    struct Case {
        std::string_view button;
        int runs;
    } cases[] = {{kCancel, 0}, {kConfirmOk, 1}};
    for (const auto& c : cases) {
        int runs = 0;
        bool closedBeforeAction = false;
        Confirm([&] {
            ++runs;
            closedBeforeAction = !Group().blocksRaycasts;
        });
        EXPECT_FLOAT_EQ(Group().alpha, 1) << "shown without a fade";
        EXPECT_TRUE(Shown(kConfirm));
        EXPECT_FALSE(Shown(kPopup));
        EXPECT_EQ(At<eng::Text>(kPriceLabel).text, "30");

        Press(c.button);
        EXPECT_FALSE(driver.PressButton(c.button)) << "closed at once: a second tap does nothing";
        driver.Advance(kPastFade);
        EXPECT_EQ(runs, c.runs) << c.button;
        EXPECT_FLOAT_EQ(Group().alpha, 0) << c.button;
        EXPECT_EQ(closedBeforeAction, c.runs == 1) << "OK closes the pop-up before the action runs";
    }
}

TEST_F(NoticeTest, OnlyTheLatestRequestsActionRuns) {
    std::string ran;
    Confirm([&] { ran += "first"; });
    Confirm([&] { ran += "second"; });
    Press(kConfirmOk);
    EXPECT_EQ(ran, "second");
}

// OK closes the confirmation (a fade-out starts) and then the action raises a new notice: the
// new one must win over the fade-out still running.
TEST_F(NoticeTest, NoticeRaisedByAConfirmationsActionStaysVisible) {
    struct Case {
        const char* name;
        std::function<void()> raise;
        std::string_view shown, hidden;
    } cases[] = {
        {"message", [] { Notice::notice->NotifUp("Notice!", "Your keys is not enough!"); }, kPopup, kConfirm},
        {"confirmation",
         [] {
             Notice::notice->NotifUpConfirmRefund(
                 "Notice!", "Are you sure to buy it?", [] {}, TypePrice::none, "0");
         },
         kConfirm, kPopup},
    };
    for (const auto& c : cases) {
        Confirm(c.raise);
        Press(kConfirmOk);
        driver.Advance(kPastFade * 2);
        EXPECT_FLOAT_EQ(Group().alpha, 1) << c.name;
        EXPECT_TRUE(Group().blocksRaycasts) << c.name;
        EXPECT_TRUE(Shown(c.shown)) << c.name;
        EXPECT_FALSE(Shown(c.hidden)) << c.name;
    }
    Press(kCancel);
    driver.Advance(kPastFade);
    EXPECT_FLOAT_EQ(Group().alpha, 0);
}

TEST_F(NoticeTest, ConfirmationShownWhileAMessageFadesOutStaysVisible) {
    Notice::notice->NotifUp("Notice!", "Your darkness is not enough!");
    driver.Advance(kPastFade);
    Press(kMessageOk);
    driver.Step();
    Confirm([] {});
    driver.Advance(kPastFade);
    EXPECT_FLOAT_EQ(Group().alpha, 1);
    EXPECT_TRUE(driver.PressButton(kCancel));
}

TEST_F(NoticeTest, PriceIconFollowsTheCurrency) {
    IconManager::Instance->darkness = "coin picture";
    IconManager::Instance->keys = "gem picture";
    IconManager::Instance->goldSoul = "soul picture";
    struct Case {
        TypePrice price;
        bool closeFirst;
        bool iconShown;
        const char* sprite;  // expected sprite when shown
    } cases[] = {
        {TypePrice::none, true, false, ""},
        {TypePrice::keys, true, true, "gem picture"},
        {TypePrice::none, true, false, ""},
        {TypePrice::darkness, false, true, "coin picture"},
        {TypePrice::goldSoul, true, true, "soul picture"},
    };
    for (const auto& c : cases) {
        Confirm([] {}, c.price, "Free");
        EXPECT_TRUE(Shown("Canvas/Notice/PopupConfirmRefund/Button_Ok/GroupCash"));
        EXPECT_EQ(At<eng::Text>(kPriceLabel).text, "Free");
        EXPECT_EQ(Shown(kPriceIcon), c.iconShown) << static_cast<int>(c.price);
        if (c.iconShown) {
            EXPECT_EQ(driver.Find(kPriceIcon)->GetComponent<eng::Image>()->sprite, c.sprite);
        }
        if (c.closeFirst) Press(kCancel);
    }
}

TEST_F(NoticeTest, CustomIconStaysForLaterMessages) {
    Notice::notice->NotifUp("Notice!", "plain");
    EXPECT_FALSE(Shown(kMessageIcon)) << "the scene starts with the icon hidden";

    Notice::notice->NotifUpCostum("Notice!", "with icon", "heart");
    Press(kMessageOk);
    Notice::notice->NotifUp("Notice!", "Your gold soul is not enough!");
    EXPECT_TRUE(Shown(kMessageIcon));
    EXPECT_EQ(driver.Find(kMessageIcon)->GetComponent<eng::Image>()->sprite, "heart");
    EXPECT_EQ(At<eng::Text>(std::string(kPopup) + "/Text_Info").text, "Your gold soul is not enough!");
}

TEST_F(NoticeTest, SetActivePopupKnowsOnlyItsTwoNames) {
    struct Case {
        const char* status;
        bool message, confirmation;
    } cases[] = {{"popup", true, false}, {"popupConfirmRefund", false, true}, {"Popup", false, true}};
    for (const auto& c : cases) {
        Notice::notice->SetActivePopup(c.status);
        EXPECT_EQ(Shown(kPopup), c.message) << c.status;
        EXPECT_EQ(Shown(kConfirm), c.confirmation) << c.status;
    }
}
