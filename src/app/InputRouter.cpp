#include "app/InputRouter.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"

using eng::KeyCode;

std::optional<KeyCode> InputRouter::KeyFor(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    static constexpr std::array<std::pair<SDL_Keycode, KeyCode>, 11> kOthers{{
        {SDLK_SPACE, KeyCode::Space},
        {SDLK_ESCAPE, KeyCode::Escape},
        {SDLK_RETURN, KeyCode::Return},
        {SDLK_TAB, KeyCode::Tab},
        {SDLK_BACKSPACE, KeyCode::Backspace},
        {SDLK_LSHIFT, KeyCode::LeftShift},
        {SDLK_LCTRL, KeyCode::LeftControl},
        {SDLK_UP, KeyCode::UpArrow},
        {SDLK_DOWN, KeyCode::DownArrow},
        {SDLK_LEFT, KeyCode::LeftArrow},
        {SDLK_RIGHT, KeyCode::RightArrow},
    }};
    auto found = std::ranges::find(kOthers, key, &std::pair<SDL_Keycode, KeyCode>::first);
    if (found == kOthers.end()) return std::nullopt;
    return found->second;
}

bool InputRouter::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            return true;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (auto key = KeyFor(event.key.keysym.sym)) eng::Input::SetKey(*key, event.type == SDL_KEYDOWN);
            return event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches arrive as finger events too; their copies as mouse clicks are skipped.
            if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID)
                return false;
            mouseDown_ = event.type == SDL_MOUSEBUTTONDOWN;
            Pointer(event.type, FromWindow(event.button.x, event.button.y), 0);
            return false;
        case SDL_MOUSEMOTION:
            if (mouseDown_ && event.motion.which != SDL_TOUCH_MOUSEID)
                Pointer(event.type, FromWindow(event.motion.x, event.motion.y), 0);
            return false;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int pointer = PointerForFinger(event.tfinger.fingerId);
            Pointer(event.type, FromTouch(event.tfinger.x, event.tfinger.y), pointer);
            if (event.type == SDL_FINGERUP) fingers_.erase(event.tfinger.fingerId);
            return false;
        }
        default:
            return false;
    }
}

void InputRouter::Pointer(Uint32 type, eng::Vector2 position, int pointerId) {
    eng::EventSystem* events = eng::EventSystem::current();
    if (!events) return;
    if (type == SDL_MOUSEBUTTONDOWN || type == SDL_FINGERDOWN)
        events->PointerDown(position, pointerId);
    else if (type == SDL_MOUSEBUTTONUP || type == SDL_FINGERUP)
        events->PointerUp(position, pointerId);
    else
        events->PointerMove(position, pointerId);
}

eng::Vector2 InputRouter::FromWindow(int x, int y) const {
    eng::Vector2 screen(static_cast<float>(eng::Screen::width), static_cast<float>(eng::Screen::height));
    eng::Vector2 scale = windowSize_.x > 0 && windowSize_.y > 0 ? screen / windowSize_ : eng::Vector2(1);
    return {static_cast<float>(x) * scale.x, screen.y - static_cast<float>(y) * scale.y};
}

eng::Vector2 InputRouter::FromTouch(float x, float y) const {
    return {x * static_cast<float>(eng::Screen::width), (1 - y) * static_cast<float>(eng::Screen::height)};
}

int InputRouter::PointerForFinger(SDL_FingerID finger) {
    if (auto known = fingers_.find(finger); known != fingers_.end()) return known->second;
    int pointer = 1;
    while (std::ranges::any_of(fingers_, [pointer](const auto& entry) { return entry.second == pointer; }))
        ++pointer;
    fingers_.emplace(finger, pointer);
    return pointer;
}
