#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/Options.h"
#include "app/WindowedGame.h"
#include "engine/assets/AssetRoot.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/DataDir.h"
#include "engine/scene/SceneManager.h"
#include "game/TolvaneEngine/Scripts/Booting/AutoBootSceneLoader.h"
#include "game/core/CoreAssets.h"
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

int Stop(const std::string& message) {
    std::fprintf(stderr, "forgecamp: %s\n", message.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto options = Options::Parse(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "forgecamp: %s\n%s", error.c_str(), Options::Usage());
        return 2;
    }
    if (options->help) {
        std::fputs(Options::Usage(), stdout);
        return 0;
    }
    eng::Log::keepOn = options->log;
    eng::Log::toStderr = options->log;

    const char* fromEnvironment = std::getenv("FORGECAMP_ASSETS");
    const std::string chosen = !options->assets.empty() ? options->assets
                               : fromEnvironment        ? fromEnvironment
                                                        : "";
    const auto assets = eng::AssetRoot::Find(chosen, eng::AssetRoot::ExecutableDir(), error);
    if (!assets) return Stop(error);
    eng::AssetRoot::Set(*assets);
    // Assets are part of the install: one the game cannot run without stops it here, in one line,
    // before any save is touched.
    if (const auto missing = CoreAssets::Check()) return Stop(*missing);
    eng::Log::problemsToStderr = true;

    const auto dataDir = options->dataDir.empty() ? eng::DataDir::Default() : options->dataDir;
    if (!dataDir) return Stop("no home folder is known for the saves; name one with --data-dir DIR");
    eng::DataDir::Set(*dataDir);
    std::error_code ec;
    std::filesystem::create_directories(eng::DataDir::Path(), ec);
    if (ec) return Stop("cannot create the data directory " + eng::DataDir::Path() + ": " + ec.message());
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
