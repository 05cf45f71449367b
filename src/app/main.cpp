#include <csignal>
#include <cstdio>
#include <filesystem>

#include "app/Options.h"
#include "app/WindowedGame.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/DataDir.h"
#include "engine/scene/SceneManager.h"
#include "game/TolvaneEngine/Scripts/Booting/AutoBootSceneLoader.h"
#include "game/core/TriggerSample.h"
#include "game/scenes/GameScenes.h"

namespace {

volatile std::sig_atomic_t stopRequested = 0;
void RequestStop(int) {
    stopRequested = 1;
}

// Runs the game without a window: each frame advances the clock by 1/60 s, as fast as it can.
int RunHeadless(const Options& options) {
    eng::Application app;
    TolvaneEngine::AutoBootSceneLoader::LoadLoadingScene();
    constexpr float kFrame = 1.0f / 60.0f;
    while (!app.quitRequested()) {
        app.Frame(kFrame);
        if (stopRequested || (options.seconds && eng::Time::unscaledTime >= *options.seconds)) app.Quit();
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto options = Options::Parse(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "forgecamp: %s\n%s", error.c_str(), Options::Usage());
        return 2;
    }
    eng::Log::keepOn = options->log;
    eng::Log::toStderr = options->log;
    eng::DataDir::Set(options->dataDir.empty() ? eng::DataDir::Default() : options->dataDir);
    std::error_code ec;
    std::filesystem::create_directories(eng::DataDir::Path(), ec);
    if (ec) {
        std::fprintf(stderr, "forgecamp: cannot create the data directory %s: %s\n",
                     eng::DataDir::Path().c_str(), ec.message().c_str());
        return 1;
    }
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);
    GameScenes::RegisterAll();
    if (!options->scene.empty() && !eng::SceneManager::Has(options->scene)) {
        std::fprintf(stderr, "forgecamp: no scene named '%s'\n%s", options->scene.c_str(), Options::Usage());
        return 2;
    }
    TriggerSample::sceneOverride = options->scene;
    return options->headless ? RunHeadless(*options) : WindowedGame::Run(*options, stopRequested);
}
