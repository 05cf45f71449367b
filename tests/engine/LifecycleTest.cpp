#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Driver.h"

using eng::testing::Driver;

namespace {

std::vector<std::string> calls;

class Recorder : public eng::Component {
public:
    std::string id = "r";
    void Awake() override { calls.push_back(id + ".Awake"); }
    void OnEnable() override { calls.push_back(id + ".OnEnable"); }
    void Start() override { calls.push_back(id + ".Start"); }
    void FixedUpdate() override { calls.push_back(id + ".FixedUpdate"); }
    void Update() override { calls.push_back(id + ".Update"); }
    void LateUpdate() override { calls.push_back(id + ".LateUpdate"); }
    void OnDisable() override { calls.push_back(id + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(id + ".OnDestroy"); }
};

class Quiet : public eng::Component {};

class Counter : public eng::Component {
public:
    int updates = 0;
    void Update() override { ++updates; }
};

}  // namespace

TEST(Lifecycle, CallbacksRunInOrder) {
    calls.clear();
    Driver driver;
    auto& r = driver.Spawn<Recorder>("R");
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));

    calls.clear();
    driver.Step(1, 0.02f);
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate"}));

    calls.clear();
    eng::Object::Destroy(r.gameObject());
    EXPECT_TRUE(calls.empty()) << "destroy is deferred to the end of the frame";
    driver.Step(1, 0.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"}));
}

TEST(Lifecycle, BatchedObjectsAwakeAfterFieldsAreSet) {
    calls.clear();
    Driver driver;
    driver.Build([&] {
        auto& r = driver.Spawn<Recorder>("R");
        r.id = "configured";
        EXPECT_TRUE(calls.empty());
    });
    EXPECT_EQ(calls, (std::vector<std::string>{"configured.Awake", "configured.OnEnable"}));
}

TEST(Lifecycle, InactiveObjectsWakeOnFirstActivation) {
    calls.clear();
    Driver driver;
    auto& parent = driver.Spawn("Parent");
    parent.SetActive(false);
    auto& child = eng::GameObject::Create("Child", &parent.transform());
    auto& r = child.AddComponent<Recorder>();
    driver.Step();
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(r.isActiveAndEnabled());

    parent.SetActive(true);
    driver.Step(1, 0.0f);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));

    calls.clear();
    r.SetEnabled(false);
    driver.Step(1, 0.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"r.OnDisable"}));
}

TEST(Lifecycle, FrameLoopWalksOnlyComponentsWithCallbacks) {
    Driver driver;
    for (int i = 0; i < 10; ++i) driver.Spawn<Quiet>("Q");
    auto& counter = driver.Spawn<Counter>("C");
    driver.Step(3);
    EXPECT_EQ(counter.updates, 3);
    EXPECT_EQ(driver.app().registry().ListSize(0), 1u);
    EXPECT_EQ(driver.app().registry().ListSize(2), 0u);
}

TEST(Lifecycle, FixedStepFollowsScaledTime) {
    struct Case {
        float timeScale, fixedDelta, frame;
        int frames, expectedSteps;
    } cases[] = {
        {1, 0.02f, 0.02f, 10, 10},
        {1, 0.01f, 0.02f, 10, 20},
        {0.5f, 0.02f, 0.02f, 10, 5},
        {0, 0.02f, 0.02f, 10, 0},
    };
    for (auto c : cases) {
        Driver driver;
        eng::Time::fixedDeltaTime = c.fixedDelta;
        calls.clear();
        driver.Spawn<Recorder>("R");
        eng::Time::timeScale = c.timeScale;
        driver.Step(c.frames, c.frame);
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "r.FixedUpdate"), c.expectedSteps)
            << "time scale " << c.timeScale << ", fixed step " << c.fixedDelta;
    }
}

TEST(Lifecycle, TimedDestroyWaitsScaledSeconds) {
    Driver driver;
    auto& object = driver.Spawn("Doomed");
    eng::Ref<eng::GameObject> handle(object);
    eng::Object::Destroy(object, 0.5f);
    driver.Advance(0.45f);
    EXPECT_TRUE(handle);
    driver.Advance(0.1f);
    EXPECT_FALSE(handle);
}

TEST(Lifecycle, HandlesGoNullWithTheirObject) {
    Driver driver;
    auto& parent = driver.Spawn("Parent");
    auto& child = eng::GameObject::Create("Child", &parent.transform());
    eng::Ref<eng::GameObject> parentRef(parent), childRef(child);
    eng::Ref<Counter> counterRef(child.AddComponent<Counter>());

    eng::Object::Destroy(parent);
    EXPECT_TRUE(childRef) << "still alive until the end of the frame";
    driver.Step();
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(counterRef);
    EXPECT_EQ(eng::FindObjectOfType<Counter>(), nullptr);
}

TEST(Lifecycle, DestroyingAComponentKeepsItsObject) {
    Driver driver;
    auto& object = driver.Spawn("Holder");
    auto& counter = object.AddComponent<Counter>();
    eng::Object::Destroy(counter);
    driver.Step();
    EXPECT_EQ(object.GetComponent<Counter>(), nullptr);
    EXPECT_TRUE(object.IsAlive());
}

// A child whose destroy is still queued when its scene goes (a scene loaded at once, or the
// application closing in the same frame) is destroyed once, before the scene frees it.
TEST(Lifecycle, ADestroyQueuedAsTheSceneGoesRunsOnce) {
    eng::SceneManager::Register("Lifecycle empty", 90, [](eng::Scene&) {});
    for (bool closing : {false, true}) {
        calls.clear();
        {
            Driver driver;
            auto& parent = driver.Spawn<Recorder>("Parent");
            parent.id = "parent";
            auto& child = eng::GameObject::Create("Child", &parent.transform()).AddComponent<Recorder>();
            child.id = "child";
            driver.Step();
            eng::Object::Destroy(child.gameObject());
            if (!closing) driver.LoadScene("Lifecycle empty");
        }
        EXPECT_EQ(std::ranges::count(calls, "child.OnDestroy"), 1) << (closing ? "closing" : "loading");
        EXPECT_EQ(std::ranges::count(calls, "parent.OnDestroy"), 1) << (closing ? "closing" : "loading");
    }
}
