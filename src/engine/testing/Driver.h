#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

namespace eng::testing {

// Runs the game without a window for tests and benchmarks: a fresh application, a fresh data
// directory and asset cache, the log kept on and captured, and a clock that only moves when
// the test steps it.
class Driver {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    explicit Driver(bool captureLog = true);
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    Application& app() { return *app_; }
    const std::string& dataDir() const { return dataDir_; }

    void Step(int frames = 1, float deltaSeconds = kFrame);
    // Steps whole frames until `seconds` of unscaled time have passed.
    void Advance(float seconds, float deltaSeconds = kFrame);
    // Steps until the condition holds; false if it did not within `maxSeconds`.
    bool StepUntil(const std::function<bool()>& condition, float maxSeconds = 30,
                   float deltaSeconds = kFrame);

    // Holds the key down for one frame, then releases it for one frame.
    void TapKey(KeyCode key);
    void HoldKey(KeyCode key, bool down);

    void LoadScene(std::string_view name);
    // Builds objects the way a scene builder does: Awake runs when the function returns.
    void Build(const std::function<void()>& build);

    GameObject& Spawn(std::string name, Vector3 position = Vector3(0));
    template <class T>
    T& Spawn(std::string name, Vector3 position = Vector3(0)) {
        return Spawn(std::move(name), position).AddComponent<T>();
    }

    // "Root/Child/Grandchild" over the loaded scenes' root objects.
    GameObject* Find(std::string_view path) const;

    // What pressing a button by path did: whether its listeners ran, and if not, why.
    struct Press {
        bool ran = false;
        std::string failure;
        explicit operator bool() const { return ran; }
    };
    // Presses the Button on the object at `path` ("Canvas/Notice/Popup/Button_Ok").
    Press PressButton(std::string_view path) const;

    // Pointer input in screen pixels (origin bottom-left), routed at once by the active
    // EventSystem; frames are not stepped. Each logs an error when no EventSystem is active.
    void PointerDown(Vector2 screen, int pointerId = 0);
    void PointerDrag(Vector2 screen, int pointerId = 0);
    void PointerUp(Vector2 screen, int pointerId = 0);
    // A whole gesture: down at `from`, then `frames` frames each moving a step of the straight
    // line to `to` and stepping the frame, then up at `to`.
    void Drag(Vector2 from, Vector2 to, int frames, int pointerId = 0);
    // The driver starts every test at 1280x720.
    void SetScreenSize(int width, int height);

    const std::vector<LogLine>& log() const { return Log::Captured(); }
    bool LogContains(std::string_view fragment) const { return Log::Contains(fragment); }

    // Quits as closing the window does (quit callbacks run) and starts the game afresh on the
    // same data directory with no scene loaded, as the next launch would.
    void Restart();

private:
    void Launch();

    std::string dataDir_;
    std::unique_ptr<Application> app_;
};

}  // namespace eng::testing
