#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/AsyncOperation.h"

namespace eng {

class Scene;

// Scenes are builder functions registered by name and build index. Loading replaces the active
// scene at the end of the frame; objects kept with DontDestroyOnLoad survive.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    static void Register(std::string name, int buildIndex, Builder builder);
    static bool Has(std::string_view name);
    static int sceneCountInBuildSettings();
    static std::string NameOfBuildIndex(int buildIndex);

    static Scene& GetActiveScene();
    // Names or indices that are not in the build are refused with a log line.
    static void LoadScene(std::string_view name);
    static void LoadScene(int buildIndex);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);

    // Called by the frame loop after the deferred destroys.
    static void ProcessPendingLoad();
    // Builds a scene now; for the application's first scene and for tests.
    static void LoadSceneNow(std::string_view name);
    static void LoadSceneNow(int buildIndex);

private:
    static std::shared_ptr<AsyncOperation> Request(int buildIndex, bool async);
    static void Activate(int buildIndex);
};

}  // namespace eng
