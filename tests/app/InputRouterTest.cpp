#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/InputRouter.h"
#include "engine/input/Input.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using eng::Vector2;
using eng::testing::Driver;

namespace {

// Writes down every pointer event it receives.
class PointerLog : public eng::Component,
                   public eng::IPointerDownHandler,
                   public eng::IDragHandler,
                   public eng::IPointerUpHandler {
public:
    std::vector<std::string> events;

    void OnPointerDown(const eng::PointerEventData& e) override { Write("down", e); }
    void OnDrag(const eng::PointerEventData& e) override { Write("drag", e); }
    void OnPointerUp(const eng::PointerEventData& e) override { Write("up", e); }

private:
    void Write(const char* what, const eng::PointerEventData& e) {
        events.push_back(std::string(what) + " " + std::to_string(e.pointerId) + " " +
                         std::to_string(static_cast<int>(e.position.x)) + "," +
                         std::to_string(static_cast<int>(e.position.y)));
    }
};

// A full-screen canvas whose left half logs pointers and whose right half is a button.
struct TestScreen {
    PointerLog* log = nullptr;
    int clicks = 0;

    explicit TestScreen(Driver& driver) {
        driver.Build([&] {
            driver.Spawn<eng::EventSystem>("EventSystem");
            auto& canvas = driver.Spawn("Canvas");
            canvas.AddComponent<eng::Canvas>();
            auto& stick = eng::GameObject::Create("Stick", &canvas.transform());
            auto& left = stick.AddComponent<eng::RectTransform>();
            left.anchorMin = {0, 0};
            left.anchorMax = {0.5f, 1};
            left.sizeDelta = Vector2(0);
            log = &stick.AddComponent<PointerLog>();
            auto& button = eng::GameObject::Create("Button", &canvas.transform());
            auto& right = button.AddComponent<eng::RectTransform>();
            right.anchorMin = {0.5f, 0};
            right.anchorMax = {1, 1};
            right.sizeDelta = Vector2(0);
            button.AddComponent<eng::Image>();
            button.AddComponent<eng::Button>().onClick.AddListener([this] { ++clicks; });
        });
    }
};

SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.which = which;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event MouseMotion(int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

SDL_Event Key(Uint32 type, SDL_Keycode key) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    return event;
}

}  // namespace

TEST(InputRouter, AMouseDragReachesTheWidgetsJustAsTheDriversPointerCallsDo) {
    std::vector<std::string> fromMouse, fromDriver;
    {
        Driver driver;
        TestScreen screen(driver);
        InputRouter router;
        router.SetWindowSize(1280, 720);
        router.Handle(MouseMotion(200, 100));  // no button held: not a drag
        router.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 200, 620));
        router.Handle(MouseMotion(260, 560));
        router.Handle(MouseButton(SDL_MOUSEBUTTONUP, 260, 560));
        fromMouse = screen.log->events;
    }
    {
        Driver driver;
        TestScreen screen(driver);
        driver.PointerDown({200, 100});
        driver.PointerDrag({260, 160});
        driver.PointerUp({260, 160});
        fromDriver = screen.log->events;
    }
    EXPECT_EQ(fromMouse, (std::vector<std::string>{"down 0 200,100", "drag 0 260,160", "up 0 260,160"}));
    EXPECT_EQ(fromMouse, fromDriver);
}

TEST(InputRouter, MouseClicksPressButtonsAndWindowPointsScaleToScreenPixels) {
    Driver driver;
    TestScreen screen(driver);
    InputRouter router;
    router.SetWindowSize(640, 360);  // a high-density display: two pixels per window point
    router.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 300));
    router.Handle(MouseButton(SDL_MOUSEBUTTONUP, 100, 300));
    EXPECT_EQ(screen.log->events, (std::vector<std::string>{"down 0 200,120", "up 0 200,120"}));

    router.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 500, 100));
    router.Handle(MouseButton(SDL_MOUSEBUTTONUP, 500, 100));
    EXPECT_EQ(screen.clicks, 1);

    // Touches also arrive as mouse clicks; those copies are not a second press.
    router.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 500, 100, SDL_TOUCH_MOUSEID));
    router.Handle(MouseButton(SDL_MOUSEBUTTONUP, 500, 100, SDL_TOUCH_MOUSEID));
    EXPECT_EQ(screen.clicks, 1);
}

TEST(InputRouter, EachFingerIsItsOwnPointer) {
    Driver driver;
    TestScreen screen(driver);
    InputRouter router;
    router.Handle(Finger(SDL_FINGERDOWN, 77, 0.25f, 0.5f));
    router.Handle(Finger(SDL_FINGERDOWN, 91, 0.75f, 0.5f));
    router.Handle(Finger(SDL_FINGERMOTION, 77, 0.25f, 0.25f));
    router.Handle(Finger(SDL_FINGERUP, 91, 0.75f, 0.5f));
    router.Handle(Finger(SDL_FINGERUP, 77, 0.25f, 0.25f));
    router.Handle(Finger(SDL_FINGERDOWN, 12, 0.1f, 0.9f));
    EXPECT_EQ(screen.log->events, (std::vector<std::string>{"down 1 320,360", "drag 1 320,540",
                                                            "up 1 320,540", "down 1 128,72"}));
    EXPECT_EQ(screen.clicks, 1) << "the second finger tapped the button";
}

TEST(InputRouter, KeysDriveTheAxesAndEscapeOrClosingQuits) {
    Driver driver;
    InputRouter router;
    struct Case {
        SDL_Keycode key;
        const char* axis;
        float value;
    } cases[] = {{SDLK_d, "Horizontal", 1},     {SDLK_RIGHT, "Horizontal", 1}, {SDLK_a, "Horizontal", -1},
                 {SDLK_LEFT, "Horizontal", -1}, {SDLK_w, "Vertical", 1},       {SDLK_UP, "Vertical", 1},
                 {SDLK_s, "Vertical", -1},      {SDLK_DOWN, "Vertical", -1}};
    for (const auto& c : cases) {
        EXPECT_FALSE(router.Handle(Key(SDL_KEYDOWN, c.key)));
        EXPECT_EQ(eng::Input::GetAxisRaw(c.axis), c.value) << SDL_GetKeyName(c.key);
        router.Handle(Key(SDL_KEYUP, c.key));
        EXPECT_EQ(eng::Input::GetAxisRaw(c.axis), 0) << SDL_GetKeyName(c.key);
    }

    router.Handle(Key(SDL_KEYDOWN, SDLK_SPACE));
    driver.Step();
    router.Handle(Key(SDL_KEYUP, SDLK_SPACE));
    EXPECT_TRUE(eng::Input::GetKeyUp(eng::KeyCode::Space)) << "a developer key released";
    EXPECT_EQ(InputRouter::KeyFor(SDLK_7), eng::KeyCode::Alpha7);
    EXPECT_EQ(InputRouter::KeyFor(SDLK_F12), std::nullopt);

    EXPECT_TRUE(router.Handle(Key(SDL_KEYDOWN, SDLK_ESCAPE)));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_TRUE(router.Handle(quit));
}
