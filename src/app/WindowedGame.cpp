#include "app/WindowedGame.h"

#include <cstdio>
#include <string>

#include "app/FrameClock.h"
#include "app/InputRouter.h"
#include "app/Renderer.h"
#include "app/Screenshot.h"
#include "app/Window.h"
#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/Screen.h"
#include "game/TolvaneEngine/Scripts/Booting/AutoBootSceneLoader.h"

namespace {

constexpr float kScreenshotFrame = 1.0f / 60.0f;

void Fail(const std::string& message) {
    std::fprintf(stderr, "forgecamp: %s\n", message.c_str());
}

// The sound device lives as long as this: the mixer while open, silence when none opens.
struct Sound {
    Sound() {
        if (!eng::Audio::UseMixer()) Fail("no sound device; playing silently");
    }
    ~Sound() { eng::Audio::UseRecorder(); }
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;
};

}  // namespace

int WindowedGame::Run(const Options& options, const volatile std::sig_atomic_t& stopRequested) {
    bool screenshot = !options.screenshot.empty();
    std::string error;
    auto window = Window::Open({.visible = !screenshot, .vsync = !screenshot}, error);
    if (!window) {
        Fail(error);
        return 1;
    }
    Renderer renderer(*window);
    if (!renderer.valid(error)) {
        Fail(error);
        return 1;
    }
    Sound sound;
    InputRouter input;
    FrameClock clock;
    std::optional<float> stopAt = options.seconds;
    if (screenshot && !stopAt) stopAt = kScreenshotSeconds;
    int exitCode = 0;

    eng::Application app;
    TolvaneEngine::AutoBootSceneLoader::LoadLoadingScene();
    bool minimised = false;
    while (!app.quitRequested()) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            // Minimising pauses the app, as sending it to the background does on a phone.
            if (event.type == SDL_WINDOWEVENT) {
                bool minimising = event.window.event == SDL_WINDOWEVENT_MINIMIZED;
                bool restoring = event.window.event == SDL_WINDOWEVENT_RESTORED;
                if ((minimising && !minimised) || (restoring && minimised)) {
                    minimised = minimising;
                    app.Pause(minimised);
                }
            }
            if (input.Handle(event)) app.Quit();
        }
        if (app.quitRequested()) break;

        SDL_Point pixels = window->drawableSize(), size = window->size();
        bool drawable = pixels.x > 0 && pixels.y > 0;  // not while minimised
        if (drawable) {
            eng::Screen::width = pixels.x;
            eng::Screen::height = pixels.y;
            input.SetWindowSize(size.x, size.y);
        }

        app.Frame(screenshot ? kScreenshotFrame : clock.Tick(eng::Time::targetFrameRate));
        bool last = stopRequested || (stopAt && eng::Time::unscaledTime >= *stopAt);
        if (drawable && (!screenshot || last)) renderer.Render(eng::SceneRenderer::Collect());
        if (screenshot && last && !Screenshot::SavePng(options.screenshot, pixels.x, pixels.y, error)) {
            Fail(error);
            exitCode = 1;
        }
        window->Swap();
        if (last) app.Quit();
    }
    return exitCode;
}
