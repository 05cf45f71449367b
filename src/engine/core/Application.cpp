#include "engine/core/Application.h"

#include <algorithm>
#include <cassert>

#include "engine/core/GameObject.h"
#include "engine/core/PauseOwner.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenManager.h"

namespace eng {

namespace {
Application* current = nullptr;
}

Application::Application()
    : tweens_(std::make_unique<TweenManager>()),
      physics_(std::make_unique<PhysicsWorld>()),
      navigation_(std::make_unique<Navigation>()),
      persistent_(std::make_unique<Scene>("DontDestroyOnLoad", -1)),
      active_(std::make_unique<Scene>("Untitled", -1)) {
    assert(!current && "one application at a time");
    current = this;
    Time::Reset();
    PauseOwner::Reset();
    Input::Reset();
}

Application::~Application() {
    // Destroys asked for this frame first: the unload frees their objects.
    registry_.ProcessDestroys();
    UnloadScene(*active_);
    UnloadScene(*persistent_);
    registry_.ProcessDestroys();
    tweens_->KillAll(false);
    scheduler_.CancelAll();
    pendingLoad_.reset();
    current = nullptr;
}

Application& Application::Current() {
    assert(current && "no application is running");
    return *current;
}

bool Application::Exists() {
    return current != nullptr;
}

void Application::AdvanceClock(float deltaSeconds) {
    float unscaled = std::max(0.0f, deltaSeconds);
    float scaled = std::min(unscaled, Time::maximumDeltaTime) * Time::timeScale;
    unscaledTime_ += unscaled;
    scaledTime_ += scaled;
    Time::unscaledDeltaTime = unscaled;
    Time::deltaTime = scaled;
    Time::unscaledTime = static_cast<float>(unscaledTime_);
    Time::time = static_cast<float>(scaledTime_);
    Time::realtimeSinceStartup = unscaledTime_;
    ++Time::frameCount;
}

void Application::Frame(float deltaSeconds) {
    AdvanceClock(deltaSeconds);
    registry_.RunStarts();

    // Fixed steps catch up with scaled time; none run while the time scale is 0.
    float frameDelta = Time::deltaTime;
    while (Time::fixedDeltaTime > 0 && fixedTime_ + Time::fixedDeltaTime <= scaledTime_ + 1e-6) {
        fixedTime_ += Time::fixedDeltaTime;
        Time::fixedTime = static_cast<float>(fixedTime_);
        Time::deltaTime = Time::fixedDeltaTime;
        registry_.RunFixedUpdate();
        physics_->Step(Time::fixedDeltaTime);
    }
    Time::deltaTime = frameDelta;

    registry_.RunStarts();
    registry_.RunUpdate();
    scheduler_.ResumeDue(Time::time, Time::unscaledTime);
    navigation_->Step(Time::deltaTime);
    tweens_->Update(Time::deltaTime, Time::unscaledDeltaTime);
    registry_.RunLateUpdate();
    scheduler_.ResumeEndOfFrame();
    registry_.ProcessDestroys();
    SceneManager::ProcessPendingLoad();
    scheduler_.Sweep();
    Input::EndFrame();
}

void Application::Quit() {
    if (quitRequested_) return;
    quitRequested_ = true;
    registry_.ForEachComponent([](Component& c) {
        if (c.isActiveAndEnabled()) c.OnApplicationQuit();
    });
}

void Application::Pause(bool paused) {
    registry_.ForEachComponent([paused](Component& c) {
        if (c.isActiveAndEnabled()) c.OnApplicationPause(paused);
    });
}

void Application::UnloadScene(Scene& scene) {
    for (GameObject* root : scene.GetRootGameObjects())
        if (root->IsAlive() && !root->IsDestroying()) registry_.DestroyNow(*root);
    scene.RemoveDead();
}

Scene& Application::ReplaceActiveScene(std::string name, int buildIndex) {
    registry_.ProcessDestroys();
    UnloadScene(*active_);
    registry_.ProcessDestroys();
    active_ = std::make_unique<Scene>(std::move(name), buildIndex);
    return *active_;
}

void Application::RemoveDeadObjects() {
    active_->RemoveDead();
    persistent_->RemoveDead();
}

void DontDestroyOnLoad(GameObject& object) {
    Transform& root = object.transform().root();
    Scene& persistent = Application::Current().persistentScene();
    if (&root.gameObject().scene() == &persistent) return;
    root.SetParent(nullptr);
    root.gameObject().MoveToScene(persistent);
}

}  // namespace eng
