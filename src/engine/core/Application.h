#pragma once
#include <array>
#include <memory>

#include "engine/async/Scheduler.h"
#include "engine/core/Registry.h"
#include "engine/core/Scene.h"

namespace eng {

class TweenManager;
class PhysicsWorld;
class Navigation;
class AsyncOperation;

// The running game: the loaded scenes, the object registry, tasks and tweens, and the frame
// loop that drives them. One exists at a time; the window front end and the test driver own it.
class Application {
public:
    Application();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application& Current();
    static bool Exists();

    // One frame of `deltaSeconds` of wall-clock time.
    void Frame(float deltaSeconds);
    // Quit callbacks run once; the front end stops its loop when quitRequested is set.
    void Quit();
    void Pause(bool paused);
    bool quitRequested() const { return quitRequested_; }

    Registry& registry() { return registry_; }
    Scheduler& scheduler() { return scheduler_; }
    TweenManager& tweens() { return *tweens_; }
    PhysicsWorld& physics() { return *physics_; }
    Navigation& navigation() { return *navigation_; }

    Scene& activeScene() { return *active_; }
    Scene& persistentScene() { return *persistent_; }
    std::array<Scene*, 2> loadedScenes() { return {active_.get(), persistent_.get()}; }

    // Used by the scene manager: replaces the active scene with a new, empty one.
    Scene& ReplaceActiveScene(std::string name, int buildIndex);
    std::shared_ptr<AsyncOperation>& pendingLoad() { return pendingLoad_; }
    void RemoveDeadObjects();

private:
    void AdvanceClock(float deltaSeconds);
    void UnloadScene(Scene& scene);

    Registry registry_;
    Scheduler scheduler_;
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<Navigation> navigation_;  // before the scenes: their agents leave it as they go
    std::unique_ptr<Scene> persistent_;
    std::unique_ptr<Scene> active_;
    std::shared_ptr<AsyncOperation> pendingLoad_;
    double unscaledTime_ = 0, scaledTime_ = 0, fixedTime_ = 0;
    bool quitRequested_ = false;
};

// Keeps a root object (and its children) alive across scene loads.
void DontDestroyOnLoad(GameObject& object);

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    return Application::Current().registry().FindFirst<T>(includeInactive);
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return Application::Current().registry().FindAll<T>(includeInactive);
}

}  // namespace eng
