#pragma once
#include <SDL.h>

#include <map>
#include <optional>

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

// Feeds SDL's events to the game: keys to eng::Input, and the left mouse button and touches to
// the active EventSystem as pointers (the mouse is pointer 0, fingers 1 and up), in screen
// pixels with the origin at the bottom-left. Set the window's size whenever it changes.
class InputRouter {
public:
    // True when the event asks the game to quit: the window closed, or Escape went down.
    bool Handle(const SDL_Event& event);
    // The size mouse coordinates are measured in, which may differ from the screen's pixels.
    void SetWindowSize(int width, int height) { windowSize_ = {width, height}; }

    static std::optional<eng::KeyCode> KeyFor(SDL_Keycode key);

private:
    eng::Vector2 FromWindow(int x, int y) const;
    eng::Vector2 FromTouch(float x, float y) const;
    int PointerForFinger(SDL_FingerID finger);
    void Pointer(Uint32 type, eng::Vector2 position, int pointerId);

    eng::Vector2 windowSize_{1280, 720};
    bool mouseDown_ = false;
    std::map<SDL_FingerID, int> fingers_;
};
