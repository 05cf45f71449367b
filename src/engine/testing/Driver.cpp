#include "engine/testing/Driver.h"

#include <stdlib.h>

#include <filesystem>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioLog.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/io/DataDir.h"
#include "engine/scene/SceneManager.h"
#include "engine/sdk/Quenmar.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"

namespace eng::testing {

Driver::Driver(bool captureLog) {
    std::string base = std::filesystem::temp_directory_path().string() + "/forgecamp-test-XXXXXX";
    if (char* made = ::mkdtemp(base.data())) dataDir_ = made;
    DataDir::Set(dataDir_);
    if (captureLog) Log::StartCapture();
    Launch();
}

void Driver::Launch() {
    Resources::Clear();
    sdk::Quenmar::Reset();
    AudioLog::plays().clear();
    Random::InitState(0x5EED);
    Log::enabled = true;
    Log::keepOn = true;
    SetScreenSize(1280, 720);
    app_ = std::make_unique<Application>();
}

void Driver::Restart() {
    app_->Quit();
    app_.reset();
    Launch();
}

Driver::~Driver() {
    app_.reset();
    Log::StopCapture();
    Log::keepOn = false;
    Log::enabled = true;
    std::error_code error;
    if (!dataDir_.empty()) std::filesystem::remove_all(dataDir_, error);
}

void Driver::Step(int frames, float deltaSeconds) {
    for (int i = 0; i < frames; ++i) app_->Frame(deltaSeconds);
}

void Driver::Advance(float seconds, float deltaSeconds) {
    int frames = static_cast<int>(seconds / deltaSeconds + 0.5f);
    Step(frames, deltaSeconds);
}

bool Driver::StepUntil(const std::function<bool()>& condition, float maxSeconds, float deltaSeconds) {
    for (float waited = 0; waited <= maxSeconds; waited += deltaSeconds) {
        if (condition()) return true;
        app_->Frame(deltaSeconds);
    }
    return condition();
}

void Driver::TapKey(KeyCode key) {
    Input::SetKey(key, true);
    Step();
    Input::SetKey(key, false);
    Step();
}

void Driver::HoldKey(KeyCode key, bool down) {
    Input::SetKey(key, down);
}

void Driver::LoadScene(std::string_view name) {
    SceneManager::LoadSceneNow(name);
}

void Driver::Build(const std::function<void()>& build) {
    app_->registry().BeginBatch();
    build();
    app_->registry().EndBatch();
}

GameObject& Driver::Spawn(std::string name, Vector3 position) {
    GameObject& object = GameObject::Create(std::move(name));
    object.transform().SetPosition(position);
    return object;
}

GameObject* Driver::Find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    for (Scene* scene : app_->loadedScenes())
        for (GameObject* root : scene->GetRootGameObjects()) {
            if (root->name() != rootName || root->IsDestroying()) continue;
            if (slash == std::string_view::npos) return root;
            if (Transform* t = root->transform().Find(path.substr(slash + 1))) return &t->gameObject();
        }
    return nullptr;
}

Driver::Press Driver::PressButton(std::string_view path) const {
    std::string where = "'" + std::string(path) + "'";
    GameObject* object = Find(path);
    if (!object) return {false, "no object at " + where};
    Button* button = object->GetComponent<Button>();
    if (!button) return {false, where + " has no Button"};
    if (button->Click()) return {true, ""};
    if (!button->interactable) return {false, "the button at " + where + " is not interactable"};
    if (!button->isActiveAndEnabled()) return {false, "the button at " + where + " is inactive or disabled"};
    return {false, "a CanvasGroup at or above " + where + " blocks input"};
}

namespace {

EventSystem* Dispatcher() {
    EventSystem* system = EventSystem::current();
    if (!system) Log::Error("no active EventSystem takes the pointer");
    return system;
}

}  // namespace

void Driver::PointerDown(Vector2 screen, int pointerId) {
    if (EventSystem* system = Dispatcher()) system->PointerDown(screen, pointerId);
}

void Driver::PointerDrag(Vector2 screen, int pointerId) {
    if (EventSystem* system = Dispatcher()) system->PointerMove(screen, pointerId);
}

void Driver::PointerUp(Vector2 screen, int pointerId) {
    if (EventSystem* system = Dispatcher()) system->PointerUp(screen, pointerId);
}

void Driver::Drag(Vector2 from, Vector2 to, int frames, int pointerId) {
    PointerDown(from, pointerId);
    for (int i = 1; i <= frames; ++i) {
        PointerDrag(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)), pointerId);
        Step();
    }
    PointerUp(to, pointerId);
}

void Driver::SetScreenSize(int width, int height) {
    Screen::width = width;
    Screen::height = height;
}

}  // namespace eng::testing
