#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Prefabs.h"
#include "engine/audio/AudioLog.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/TolvaneEngine/Scripts/Actors/InputChannel.h"
#include "game/TolvaneEngine/Scripts/Actors/UIJoystick.h"
#include "game/combat/RES.h"
#include "game/core/SFXManager.h"

using eng::GameObject;
using eng::Vector2;
using eng::testing::Driver;
using TolvaneEngine::InputChannel;
using TolvaneEngine::UIJoystick;

namespace {

constexpr Vector2 kStickTouch{400, 300};
constexpr Vector2 kDashButton{1110, 170};  // the dash button's centre on a 1280x720 screen

// The joystick prefab on a canvas, with everything the channel raises written down.
struct JoystickRig {
    std::vector<std::string> events;
    std::vector<Vector2> updates;
    Driver driver;
    UIJoystick* joystick = nullptr;
    std::shared_ptr<InputChannel> channel = RES::InputChannel();

    JoystickRig() {
        driver.Spawn<eng::EventSystem>("EventSystem");
        GameObject& canvas = driver.Spawn("Canvas");
        canvas.AddComponent<eng::Canvas>();
        GameObject* root = eng::Instantiate("UIJoystick", &canvas.transform());
        root->SetName("UIJoystick");
        joystick = root->GetComponent<UIJoystick>();
        channel->JoystickUpdate += [this](Vector2 value) {
            updates.push_back(value);
            events.push_back("update");
        };
        channel->PointerDown += [this] { events.push_back("down"); };
        channel->PointerUp += [this] { events.push_back("up"); };
        channel->Tap += [this] { events.push_back("tap"); };
        channel->PrepareDash += [this] { events.push_back("prepare dash"); };
        channel->Dash += [this] { events.push_back("dash"); };
    }

    GameObject& Part(const std::string& path) { return *driver.Find("Canvas/UIJoystick/" + path); }
    Vector2 KnobPosition() {
        return Part("Background/Knob").GetComponent<eng::RectTransform>()->screenPosition();
    }
    Vector2 BasePosition() { return Part("Background").GetComponent<eng::RectTransform>()->screenPosition(); }
    float BaseOpacity() { return Part("Background").GetComponent<eng::CanvasGroup>()->alpha; }
    void Clear() {
        events.clear();
        updates.clear();
    }
    long Count(const std::string& event) const { return std::ranges::count(events, event); }
};

}  // namespace

TEST(UIJoystick, WakingTakesTheSharedChannelAndSwitchesInputOn) {
    JoystickRig rig;
    EXPECT_EQ(rig.joystick->inputChannel, rig.channel);
    EXPECT_TRUE(rig.channel->IsActive);
    EXPECT_EQ(rig.channel->SetActiveInput.ListenerCount(), 1u);

    eng::Object::Destroy(rig.Part(""));
    rig.driver.Step();
    EXPECT_EQ(rig.channel->SetActiveInput.ListenerCount(), 0u) << "a destroyed joystick leaves the channel";
}

TEST(UIJoystick, PublishesTheOffsetOverItsRadiusAndPlacesTheKnob) {
    struct Case {
        const char* name;
        Vector2 offset;
        Vector2 value;
        Vector2 knobOffset;
        bool horizontal = true, vertical = true;
        float maxRange = 50;
    } cases[] = {
        {"half way right", {25, 0}, {0.5f, 0}, {25, 0}},
        {"a hair's breadth: no dead zone", {1, 0}, {0.02f, 0}, {1, 0}},
        {"down", {0, -40}, {0, -0.8f}, {0, -40}},
        {"diagonal on the rim", {30, 40}, {0.6f, 0.8f}, {30, 40}},
        {"100 px right is clamped to the radius", {100, 0}, {1, 0}, {50, 0}},
        {"far diagonal keeps its direction", {-60, 80}, {-0.6f, 0.8f}, {-30, 40}},
        {"vertical axis off", {30, 40}, {0.6f, 0}, {30, 0}, true, false},
        {"vertical axis off clamps before dropping the axis", {60, 80}, {0.6f, 0}, {30, 0}, true, false},
        {"horizontal axis off", {60, 80}, {0, 0.8f}, {0, 40}, false, true},
        {"a radius of 0 gives nothing", {30, 40}, {0, 0}, {0, 0}, true, true, 0},
    };
    for (const Case& c : cases) {
        JoystickRig rig;
        rig.joystick->_horizontalAxisEnabled = c.horizontal;
        rig.joystick->_verticalAxisEnabled = c.vertical;
        rig.joystick->_maxRange = c.maxRange;
        rig.driver.PointerDown(kStickTouch);
        rig.driver.PointerDrag(kStickTouch + c.offset);
        rig.driver.Step();

        ASSERT_FALSE(rig.updates.empty()) << c.name;
        EXPECT_NEAR(rig.updates.back().x, c.value.x, 1e-5f) << c.name;
        EXPECT_NEAR(rig.updates.back().y, c.value.y, 1e-5f) << c.name;
        EXPECT_EQ(rig.BasePosition(), kStickTouch) << c.name << ": the base moved to the touch";
        Vector2 knob = rig.KnobPosition() - kStickTouch;
        EXPECT_NEAR(knob.x, c.knobOffset.x, 1e-3f) << c.name;
        EXPECT_NEAR(knob.y, c.knobOffset.y, 1e-3f) << c.name;
    }
}

TEST(UIJoystick, ReleasingPublishesZeroOnceAndPutsTheKnobBack) {
    JoystickRig rig;
    float initialOpacity = rig.BaseOpacity();
    rig.driver.PointerDown(kStickTouch);
    EXPECT_FLOAT_EQ(rig.BaseOpacity(), rig.joystick->_pressedOpacity);
    rig.driver.PointerDrag(kStickTouch + Vector2(40, 0));
    rig.driver.Step(3);
    EXPECT_EQ(rig.updates, std::vector<Vector2>(3, Vector2(0.8f, 0))) << "one value per frame while touching";

    rig.Clear();
    rig.driver.PointerUp(kStickTouch + Vector2(40, 0));
    rig.driver.Step(3);
    EXPECT_EQ(rig.updates, std::vector<Vector2>{Vector2(0)});
    EXPECT_EQ(rig.KnobPosition(), kStickTouch);
    EXPECT_FLOAT_EQ(rig.BaseOpacity(), initialOpacity);
    EXPECT_FALSE(rig.joystick->isTouching);
}

TEST(UIJoystick, WithBothAxesOffNothingIsPublishedWhileTouching) {
    JoystickRig rig;
    rig.joystick->_horizontalAxisEnabled = rig.joystick->_verticalAxisEnabled = false;
    rig.driver.PointerDown(kStickTouch);
    rig.driver.PointerDrag(kStickTouch + Vector2(30, 30));
    rig.driver.Step(5);
    EXPECT_EQ(rig.events, std::vector<std::string>{"down"});
    rig.driver.PointerUp(kStickTouch);
    EXPECT_EQ(rig.updates, std::vector<Vector2>{Vector2(0)}) << "the release still resets";
}

TEST(UIJoystick, ADynamicCentreFollowsTheKnob) {
    JoystickRig rig;
    rig.joystick->_isCenterDynamic = true;
    rig.driver.PointerDown(kStickTouch);
    rig.driver.PointerDrag(kStickTouch + Vector2(100, 0));
    rig.driver.Step(3);
    EXPECT_EQ(rig.updates, (std::vector<Vector2>{{1, 0}, {1, 0}, {0, 0}}));
    EXPECT_EQ(rig.BasePosition(), kStickTouch + Vector2(100, 0));
}

TEST(UIJoystick, AShortQuickTouchIsATap) {
    struct Case {
        const char* name;
        float seconds;
        float travel;
        float timeScale;
        bool tap;
    } cases[] = {
        {"1.9 s, barely moved", 1.9f, 5, 1, true},
        {"2.1 s, barely moved", 2.1f, 5, 1, false},
        {"a fifth of the screen width", 0.5f, 256, 1, true},
        {"more than a fifth of the screen width", 0.5f, 257, 1, false},
        {"held in slow motion: game time counts", 4, 5, 0.25f, true},
    };
    for (const Case& c : cases) {
        JoystickRig rig;
        eng::Time::timeScale = c.timeScale;
        rig.driver.PointerDown(kStickTouch);
        rig.driver.PointerDrag(kStickTouch + Vector2(0, c.travel));
        rig.driver.Advance(c.seconds);
        rig.driver.PointerUp(kStickTouch + Vector2(0, c.travel));
        std::erase(rig.events, "update");
        std::vector<std::string> expected{"down", "up"};
        if (c.tap) expected.push_back("tap");
        EXPECT_EQ(rig.events, expected) << c.name;
    }
}

TEST(UIJoystick, TheDashButtonAimsFromItsOwnTouchAndDashesOnRelease) {
    JoystickRig rig;
    rig.channel->DashReady = true;
    Vector2 knobAtRest = rig.KnobPosition();
    rig.driver.PointerDown(kDashButton, 1);
    EXPECT_TRUE(rig.channel->IsDashing);
    rig.driver.PointerDrag(kDashButton + Vector2(-20, 50), 1);
    rig.driver.Step();
    EXPECT_EQ(rig.events, (std::vector<std::string>{"prepare dash", "update"}));
    EXPECT_NEAR(rig.updates.back().x, -0.371391f, 1e-5f);  // (-20, 50) clamped to a length of 50
    EXPECT_NEAR(rig.updates.back().y, 0.928477f, 1e-5f);
    EXPECT_EQ(rig.KnobPosition(), knobAtRest) << "aiming moves neither knob nor base";

    rig.Clear();
    rig.driver.PointerUp(kDashButton + Vector2(-20, 50), 1);
    EXPECT_EQ(rig.events, (std::vector<std::string>{"update", "dash"}));
    EXPECT_EQ(rig.updates.front(), Vector2(0)) << "the dash goes along the facing chosen while aiming";
    EXPECT_FALSE(rig.channel->IsDashing);
    EXPECT_FALSE(rig.joystick->dashTouching);
}

TEST(UIJoystick, AimingWithASecondFingerLeavesTheHeldStickAlone) {
    JoystickRig rig;
    rig.channel->DashReady = true;
    const Vector2 held = kStickTouch + Vector2(40, 0);
    rig.driver.PointerDown(kStickTouch, 0);
    rig.driver.PointerDrag(held, 0);
    rig.driver.Step();
    rig.driver.PointerDown(kDashButton, 1);
    rig.Clear();
    rig.driver.Step();
    EXPECT_EQ(rig.updates, (std::vector<Vector2>{{0.8f, 0}, {0, 0}}))
        << "the stick from its own centre, then the aim from the button's";
    EXPECT_EQ(rig.KnobPosition(), held);

    rig.driver.PointerUp(kDashButton, 1);
    rig.Clear();
    rig.driver.Step();
    EXPECT_EQ(rig.updates, std::vector<Vector2>{Vector2(0.8f, 0)}) << "the stick still walks right";
    EXPECT_EQ(rig.KnobPosition(), held);

    rig.driver.PointerUp(held, 0);
    EXPECT_EQ(rig.KnobPosition(), kStickTouch) << "the knob goes back to the stick's centre";
    EXPECT_EQ(rig.BasePosition(), kStickTouch);
}

TEST(UIJoystick, ADashThatIsNotReadyNeitherAimsNorDashes) {
    JoystickRig rig;
    GameObject& sounds = rig.driver.Spawn("SFXManager");
    auto& manager = sounds.AddComponent<SFXManager>();
    manager.sfxPlayer = sounds;
    sounds.AddComponent<eng::AudioSource>();
    rig.driver.Step();

    rig.driver.PointerDown(kDashButton);
    rig.driver.Step();
    rig.driver.PointerUp(kDashButton);
    rig.driver.Step(3);
    EXPECT_FALSE(rig.channel->IsDashing);
    EXPECT_EQ(rig.Count("prepare dash") + rig.Count("dash"), 0);
    EXPECT_EQ(rig.updates.back(), Vector2(0)) << "the release still resets the stick";
    EXPECT_TRUE(eng::AudioLog::plays().empty());

    rig.channel->DashReady = true;
    rig.driver.PointerDown(kDashButton);
    rig.driver.PointerUp(kDashButton);
    rig.driver.Step(3);
    EXPECT_EQ(rig.Count("dash"), 1);
    ASSERT_EQ(eng::AudioLog::plays().size(), 1u);
    EXPECT_TRUE(eng::AudioLog::plays()[0].clip.starts_with("SFX/Clips/dash"))
        << eng::AudioLog::plays()[0].clip;
}

TEST(UIJoystick, HoldingTheDashButtonTwoSecondsOfRealTimeReleasesIt) {
    JoystickRig rig;
    rig.channel->DashReady = true;
    eng::Time::timeScale = 0.25f;  // aiming slows the game down
    rig.driver.PointerDown(kDashButton);
    rig.driver.Advance(1.95f);
    EXPECT_EQ(rig.Count("dash"), 0);
    rig.driver.Advance(0.1f);
    EXPECT_EQ(rig.Count("dash"), 1);
    EXPECT_FALSE(rig.joystick->dashTouching);

    rig.Clear();
    rig.driver.PointerUp(kDashButton);
    rig.driver.Step();
    EXPECT_TRUE(rig.events.empty()) << "the late release is ignored";
}

TEST(UIJoystick, TheDashButtonShowsReadinessOrTheCooldown) {
    struct Case {
        bool ready;
        float timer;
        const char* label;
        eng::Color color;
    } cases[] = {
        {true, 0, "DASH", {0, 0, 1, 1}},
        {false, 1.234f, "1.23", {0.5f, 0.5f, 0.5f, 1}},
        {false, 0.456f, "0.46", {0.5f, 0.5f, 0.5f, 1}},
        {false, 2, "2.00", {0.5f, 0.5f, 0.5f, 1}},
    };
    for (const Case& c : cases) {
        JoystickRig rig;
        rig.channel->DashReady = c.ready;
        rig.channel->DashTimer = c.timer;
        rig.driver.Step();
        EXPECT_EQ(rig.Part("DashButton/Text").GetComponent<eng::Text>()->text, c.label);
        EXPECT_EQ(rig.Part("DashButton").GetComponent<eng::Image>()->color, c.color) << c.label;
    }
}

TEST(UIJoystick, WhileInputIsOffItHidesAndKeepsPublishingARelease) {
    JoystickRig rig;
    float initialOpacity = rig.BaseOpacity();
    rig.driver.PointerDown(kStickTouch);
    rig.driver.PointerDrag(kStickTouch + Vector2(50, 0));
    rig.driver.Step();
    rig.channel->IsActive = false;
    rig.Clear();
    rig.driver.Step(3);

    EXPECT_EQ(rig.events, (std::vector<std::string>{"up", "update", "up", "update", "up", "update"}));
    EXPECT_EQ(rig.updates, std::vector<Vector2>(3, Vector2(0)));
    EXPECT_EQ(rig.BaseOpacity(), 0);
    EXPECT_FALSE(rig.Part("DashButton").activeSelf());
    EXPECT_EQ(rig.Count("tap"), 0);

    rig.channel->IsActive = true;
    rig.Clear();
    rig.driver.Step();
    EXPECT_TRUE(rig.Part("DashButton").activeSelf());
    EXPECT_FLOAT_EQ(rig.BaseOpacity(), initialOpacity);
    EXPECT_EQ(rig.updates, std::vector<Vector2>{Vector2(1, 0)}) << "a touch held through the pause goes on";
}

TEST(UIJoystick, TheChannelCanShowAndHideTheWholeJoystick) {
    JoystickRig rig;
    rig.channel->OnSetActiveInput(false);
    EXPECT_FALSE(rig.Part("").activeSelf());
    rig.driver.PointerDown(kStickTouch);
    rig.driver.Step();
    EXPECT_TRUE(rig.events.empty()) << "a hidden joystick takes no touch";
    rig.channel->OnSetActiveInput(true);
    EXPECT_TRUE(rig.Part("").activeSelf());
}

TEST(InputChannel, DashNeedsReadinessThenAnAimAndClearsTheAim) {
    Driver driver;
    auto channel = RES::InputChannel();
    std::vector<std::string> raised;
    channel->PrepareDash += [&] { raised.push_back("prepare"); };
    channel->Dash += [&] { raised.push_back(channel->IsDashing ? "dash while aiming" : "dash"); };

    channel->OnDash();
    channel->OnPrepareDash();
    EXPECT_TRUE(raised.empty());
    EXPECT_FALSE(channel->IsDashing);

    channel->DashReady = true;
    channel->OnPrepareDash();
    EXPECT_TRUE(channel->IsDashing);
    channel->OnDash();
    channel->OnDash();
    EXPECT_EQ(raised, (std::vector<std::string>{"prepare", "dash while aiming"}));
    EXPECT_FALSE(channel->IsDashing);
}

TEST(MiningWorld, TheFirstWorldHasTheJoystickOnItsCanvas) {
    Driver driver;
    driver.LoadScene("Gameplay 1");
    GameObject* root = driver.Find("Canvas/UIJoystick");
    ASSERT_TRUE(root);
    EXPECT_TRUE(root->GetComponent<UIJoystick>());
    EXPECT_TRUE(driver.Find("Canvas/UIJoystick/Background/Knob"));
    EXPECT_TRUE(driver.Find("Canvas/UIJoystick/DashButton/Text"));

    auto channel = RES::InputChannel();
    EXPECT_TRUE(channel->IsActive);
    std::vector<Vector2> updates;
    channel->JoystickUpdate += [&](Vector2 value) { updates.push_back(value); };
    driver.PointerDown(kStickTouch);
    driver.PointerDrag(kStickTouch + Vector2(0, 100));
    driver.Step();
    ASSERT_FALSE(updates.empty());
    EXPECT_EQ(updates.back(), Vector2(0, 1));
}
