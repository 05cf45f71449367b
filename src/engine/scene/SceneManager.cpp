#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <map>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace eng {

namespace {
struct Entry {
    std::string name;
    SceneManager::Builder builder;
};
// Build settings, shared by every application in the process.
std::map<int, Entry>& Build() {
    static std::map<int, Entry> build;
    return build;
}
int IndexOf(std::string_view name) {
    for (const auto& [index, entry] : Build())
        if (entry.name == name) return index;
    return -1;
}
}  // namespace

void SceneManager::Register(std::string name, int buildIndex, Builder builder) {
    Build()[buildIndex] = {std::move(name), std::move(builder)};
}

bool SceneManager::Has(std::string_view name) {
    return IndexOf(name) >= 0;
}

int SceneManager::sceneCountInBuildSettings() {
    return static_cast<int>(Build().size());
}

std::string SceneManager::NameOfBuildIndex(int buildIndex) {
    auto it = Build().find(buildIndex);
    return it == Build().end() ? std::string() : it->second.name;
}

Scene& SceneManager::GetActiveScene() {
    return Application::Current().activeScene();
}

std::shared_ptr<AsyncOperation> SceneManager::Request(int buildIndex, bool async) {
    auto operation = std::make_shared<AsyncOperation>();
    operation->buildIndex = buildIndex;
    operation->async = async;
    operation->sceneName = NameOfBuildIndex(buildIndex);
    if (operation->sceneName.empty()) {
        Log::Error("scene with build index " + std::to_string(buildIndex) + " is not in the build");
        operation->isDone = true;
        return operation;
    }
    // A newer request replaces one that has not activated yet.
    Application::Current().pendingLoad() = operation;
    return operation;
}

void SceneManager::LoadScene(std::string_view name) {
    int index = IndexOf(name);
    if (index < 0) {
        Log::Error("scene '" + std::string(name) + "' is not in the build");
        return;
    }
    Request(index, false);
}

void SceneManager::LoadScene(int buildIndex) {
    Request(buildIndex, false);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    int index = IndexOf(name);
    if (index < 0) {
        Log::Error("scene '" + std::string(name) + "' is not in the build");
        auto failed = std::make_shared<AsyncOperation>();
        failed->sceneName = std::string(name);
        failed->isDone = true;
        return failed;
    }
    return Request(index, true);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    return Request(buildIndex, true);
}

void SceneManager::ProcessPendingLoad() {
    auto& pending = Application::Current().pendingLoad();
    if (!pending) return;
    auto operation = pending;
    if (operation->async && operation->progress < 0.9f) {
        operation->progress = 0.9f;
        return;
    }
    if (!operation->allowSceneActivation) return;
    pending.reset();
    Activate(operation->buildIndex);
    operation->progress = 1;
    operation->isDone = true;
}

void SceneManager::LoadSceneNow(std::string_view name) {
    int index = IndexOf(name);
    if (index < 0) {
        Log::Error("scene '" + std::string(name) + "' is not in the build");
        return;
    }
    Activate(index);
}

void SceneManager::LoadSceneNow(int buildIndex) {
    if (!Build().contains(buildIndex)) {
        Log::Error("scene with build index " + std::to_string(buildIndex) + " is not in the build");
        return;
    }
    Activate(buildIndex);
}

void SceneManager::Activate(int buildIndex) {
    const Entry& entry = Build().at(buildIndex);
    Application& app = Application::Current();
    Scene& scene = app.ReplaceActiveScene(entry.name, buildIndex);
    app.registry().BeginBatch();
    entry.builder(scene);
    app.registry().EndBatch();
}

}  // namespace eng
