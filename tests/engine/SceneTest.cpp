#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Driver.h"

using eng::testing::Driver;

namespace {

class Keeper : public eng::Component {};
class Local : public eng::Component {};

// Queues the destroy of another object when it goes itself.
class TakesAnotherAlong : public eng::Component {
public:
    eng::Ref<eng::GameObject> other;
    void OnDestroy() override {
        if (other) eng::Object::Destroy(*other);
    }
};

void RegisterTestScenes() {
    eng::SceneManager::Register("Alpha", 100,
                                [](eng::Scene& scene) { scene.Create("AlphaRoot").AddComponent<Local>(); });
    eng::SceneManager::Register("Beta", 101,
                                [](eng::Scene& scene) { scene.Create("BetaRoot").AddComponent<Local>(); });
}

}  // namespace

TEST(Scenes, LoadReplacesTheSceneButKeepsPersistentObjects) {
    RegisterTestScenes();
    Driver driver;
    driver.LoadScene("Alpha");
    auto& keeper = driver.Spawn<Keeper>("Keeper");
    eng::DontDestroyOnLoad(keeper.gameObject());
    eng::Ref<Local> alphaLocal(eng::FindObjectOfType<Local>());

    eng::SceneManager::LoadScene("Beta");
    EXPECT_EQ(eng::SceneManager::GetActiveScene().name(), "Alpha") << "loads at the end of the frame";
    driver.Step();
    EXPECT_EQ(eng::SceneManager::GetActiveScene().name(), "Beta");
    EXPECT_EQ(eng::SceneManager::GetActiveScene().buildIndex(), 101);
    EXPECT_FALSE(alphaLocal);
    EXPECT_NE(driver.Find("BetaRoot"), nullptr);
    EXPECT_EQ(eng::FindObjectOfType<Keeper>(), &keeper);
}

TEST(Scenes, AsyncLoadHoldsAtNinetyPercentUntilAllowed) {
    RegisterTestScenes();
    Driver driver;
    driver.LoadScene("Alpha");
    auto op = eng::SceneManager::LoadSceneAsync("Beta");
    op->allowSceneActivation = false;
    EXPECT_EQ(op->progress, 0);
    driver.Step(5);
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(eng::SceneManager::GetActiveScene().name(), "Alpha");

    op->allowSceneActivation = true;
    driver.Step();
    EXPECT_TRUE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 1);
    EXPECT_EQ(eng::SceneManager::GetActiveScene().name(), "Beta");
}

TEST(Scenes, UnknownSceneIsRefusedWithALogLine) {
    RegisterTestScenes();
    Driver driver;
    driver.LoadScene("Alpha");
    auto op = eng::SceneManager::LoadSceneAsync("Gamma");
    EXPECT_TRUE(op->isDone);
    driver.Step();
    EXPECT_EQ(eng::SceneManager::GetActiveScene().name(), "Alpha");
    EXPECT_TRUE(driver.LogContains("scene 'Gamma' is not in the build"));
}

// The unload frees both objects before the destroy queue runs (the sanitized build catches a
// queue that still points at them).
TEST(Scenes, ADestroyQueuedWhileASceneUnloadsGoesWithTheScene) {
    RegisterTestScenes();
    Driver driver;
    driver.LoadScene("Alpha");
    auto& first = driver.Spawn<TakesAnotherAlong>("First");
    eng::Ref<eng::GameObject> second(&driver.Spawn("Second"));
    first.other = second;

    eng::SceneManager::LoadScene("Beta");
    driver.Step();
    EXPECT_EQ(eng::SceneManager::GetActiveScene().name(), "Beta");
    EXPECT_FALSE(second);
    driver.Step();
}
