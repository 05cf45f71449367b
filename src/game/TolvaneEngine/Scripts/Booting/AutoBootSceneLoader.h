#pragma once

namespace TolvaneEngine {

// Runs once per launch, before anything is shown: every launch goes through build index 0.
struct AutoBootSceneLoader {
    static void LoadLoadingScene();
};

}  // namespace TolvaneEngine
