#include "game/core/TriggerSample.h"

#include <exception>
#include <string>

#include "engine/async/Awaiters.h"
#include "engine/core/Log.h"
#include "engine/core/PauseOwner.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneManager.h"
#include "engine/sdk/Quenmar.h"
#include "game/core/DATA.h"
#include "game/core/VelloKits.h"

void TriggerSample::Awake() {
    try {
        eng::sdk::Quenmar::AddReadyListener([self = eng::Ref<TriggerSample>(this)] {
            if (self) self->OnQuenmarReady();
        });
        eng::sdk::Quenmar::Initialize();
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("Error nya disini = ") + e.what());
    }
    StartTask(BootWithoutReadyAfterTimeout());
}

void TriggerSample::OnQuenmarReady() {
    Boot();
}

eng::Task TriggerSample::BootWithoutReadyAfterTimeout() {
    co_await eng::Delay(kReadyTimeoutMilliseconds);
    if (booting_) co_return;
    eng::Log::Warning("Quenmar did not report ready within " + std::to_string(kReadyTimeoutMilliseconds) +
                      " ms; booting without it");
    Boot();
}

void TriggerSample::Boot() {
    // A ready that comes after the wait ran out finds the boot already going.
    if (booting_) return;
    booting_ = true;
    eng::PauseOwner::Apply();
    LoadScene();
}

void TriggerSample::LoadScene() {
    if (!VelloKits::k) return;
    VelloKits::k->Loading([] {
        if (!DATA::d || !VelloKits::k) return;
        if (!sceneOverride.empty()) {
            VelloKits::k->LoadWithLoadingScreen(sceneOverride);
            return;
        }
        std::string& scene = DATA::d->playerData.currentScene;
        // The boot scene itself is no place to go back to: it would boot again, for ever.
        if (!scene.empty() &&
            (!eng::SceneManager::Has(scene) || scene == eng::SceneManager::NameOfBuildIndex(0))) {
            eng::Log::Warning("Stored scene '" + scene + "' is not a place to play; opening Gameplay 1");
            scene.clear();
        }
        // A run left mid-level starts again from the home, which clears it.
        if (scene == "LevelScene") {
            eng::Log::Info("Stored scene 'LevelScene' opens the home");
            scene = "MainWithUI";
        }
        if (!scene.empty()) {
            eng::Log::Info("Scene Name = " + scene);
            VelloKits::k->LoadWithLoadingScreen(scene);
        } else {
            scene = "Gameplay 1";
            VelloKits::k->LoadWithLoadingScreen("Gameplay 1");
        }
    });
}
