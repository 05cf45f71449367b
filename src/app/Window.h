#pragma once
#include <SDL.h>

#include <memory>
#include <string>

// The game's SDL window with an OpenGL 3.3 core context. SDL's video starts with the first
// window and stops when it closes.
class Window {
public:
    struct Settings {
        int width = 1280;
        int height = 720;
        bool visible = true;
        bool vsync = true;
    };

    // Null, with a one-line reason in `error`, when there is no display or no OpenGL.
    static std::unique_ptr<Window> Open(const Settings& settings, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* handle() const { return window_; }
    SDL_GLContext context() const { return context_; }
    // The size in screen coordinates (what mouse events use) and in pixels (what GL draws).
    SDL_Point size() const;
    SDL_Point drawableSize() const;
    void Swap() { SDL_GL_SwapWindow(window_); }

private:
    Window() = default;
    bool Create(const Settings& settings, bool multisample, std::string& error);

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
};
