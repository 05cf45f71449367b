/*
 * Drives hired workers through a simulated walk between a load stop and an unload stop and checks
 * when they wait, pause, retry and disappear. Every test starts from a Route, which bakes walkable
 * ground and loads the worker manager; Hire then sends out a worker, and the driver's clock moves
 * the scene on. Bounds in seconds are limits on simulated time, so a worker that stays stuck fails
 * the test instead of hanging it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "FrameworkRig.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Driver.h"
#include "game/TolvaneEngine/Scripts/Workers/WorkerManager.h"
#include "game/TolvaneEngine/Scripts/Workers/WorkerMover.h"

using eng::Vector3;
using eng::testing::Driver;
using framework_rig::LogLinesWith;
using namespace TolvaneEngine;

namespace {

// A baked 30 by 30 ground and the sample's worker manager, with no one hired yet.
struct Route {
    Driver driver;
    std::shared_ptr<WorkerManager> manager =
        eng::Resources::Load<WorkerManager>("Tolvane/Workers/WorkerManager");

    Route() {
        eng::NavMeshSurface* surface = nullptr;
        driver.Build([&] {
            // The box is 1 high and centred at y -0.5, so its top lies at y 0, and it reaches 15
            // units from the centre on each side. Stops used in the tests must stay inside that
            // square to be reachable.
            auto& ground = driver.Spawn("Ground", {0, -0.5f, 0});
            ground.AddComponent<eng::BoxCollider>().size = {30, 1, 30};
            ground.AddComponent<eng::NavMeshSource>();
            surface = &driver.Spawn<eng::NavMeshSurface>("NavMesh");
        });
        EXPECT_TRUE(surface->Bake());
    }
    // Load stop 6 east of the door, unload stop 6 west; 2 s at each.
    WorkerMover& Hire(Vector3 load = {6, 0, 0}, Vector3 unload = {-6, 0, 0}) {
        return *manager->AssignEmployee(load, unload, 2, 2, Vector3(0));
    }
};

// Height is left out, and 0.2 of slack on x and z allows for a worker that halts just short of its
// stop.
bool Near(Vector3 a, Vector3 b) {
    return std::abs(a.x - b.x) < 0.2f && std::abs(a.z - b.z) < 0.2f;
}

}  // namespace

TEST(Workers, AWorkerWaitsTwoSecondsAtEachStopAndIsInteractableOnlyThen) {
    Route r;
    WorkerMover& worker = r.Hire();
    EXPECT_FALSE(worker.IsInteractable());
    ASSERT_TRUE(r.driver.StepUntil([&] { return worker.IsInteractable(); }, 5));
    EXPECT_TRUE(Near(worker.transform().position(), {6, 0, 0}));
    EXPECT_FALSE(worker._isCurrentDestinationLoad) << "next stop: unload";
    // 1.9 s and then 0.2 s more put the two checks on either side of the 2 s wait.
    r.driver.Advance(1.9f);
    EXPECT_TRUE(worker.IsInteractable());
    r.driver.Advance(0.2f);
    EXPECT_FALSE(worker.IsInteractable()) << "walking again";
    ASSERT_TRUE(r.driver.StepUntil([&] { return worker.IsInteractable(); }, 8));
    EXPECT_TRUE(Near(worker.transform().position(), {-6, 0, 0}));
}

TEST(Workers, PauseAllHoldsWaitingWorkers) {
    Route r;
    WorkerMover& waiting = r.Hire();
    // This load stop is about 14 units from the start against 6 for the first worker, so one is
    // still walking when the other has arrived.
    WorkerMover& walking = r.Hire({-10, 0, 10});
    ASSERT_TRUE(r.driver.StepUntil([&] { return waiting.IsInteractable(); }, 5));
    ASSERT_FALSE(walking.IsInteractable());
    ASSERT_TRUE(waiting.IsWaitingToResume());
    r.manager->PauseAll();
    EXPECT_FALSE(waiting.IsWaitingToResume()) << "the pending resume is cancelled";
    const Vector3 waitingAt = waiting.transform().position(), walkingAt = walking.transform().position();
    // Twice the 2 s wait: a resume left pending would have fired by now and moved the waiting
    // worker.
    r.driver.Advance(4);
    EXPECT_TRUE(waiting.IsInteractable());
    EXPECT_TRUE(walking.IsInteractable()) << "paused counts as interactable";
    EXPECT_EQ(waiting.transform().position(), waitingAt);
    EXPECT_EQ(walking.transform().position(), walkingAt);
    r.manager->ResumeAll();
    // Resuming sends the worker off at once; it does not serve the rest of its wait.
    EXPECT_FALSE(waiting.IsInteractable());
    ASSERT_TRUE(r.driver.StepUntil([&] { return waiting.IsInteractable(); }, 8));
    EXPECT_TRUE(Near(waiting.transform().position(), {-6, 0, 0})) << "on to the unload stop";
}

TEST(Workers, AnUnreachableStopIsLoggedRetriedAndNeverReached) {
    Route r;
    // 60 is far beyond the ground's edge at 15, so no path can lead there.
    WorkerMover& worker = r.Hire({60, 0, 60});
    r.driver.Advance(3.5f);
    EXPECT_FALSE(worker.IsInteractable()) << "never arrived";
    EXPECT_TRUE(worker._isCurrentDestinationLoad);
    EXPECT_FALSE(worker.IsWaitingToResume());
    // Four reports in 3.5 s fit a first try at the start and another about every second after it.
    EXPECT_EQ(LogLinesWith(r.driver,
                           "cannot reach its load stop at (60.000000, 0.000000, 60.000000); trying again"),
              4);
}

TEST(Workers, ResumeAllAfterASceneChangeReachesOnlyWorkersStillThere) {
    eng::SceneManager::Register("Workers Empty", 92, [](eng::Scene&) {});
    Route r;
    WorkerMover& worker = r.Hire();
    ASSERT_TRUE(r.driver.StepUntil([&] { return worker.IsInteractable(); }, 5));
    EXPECT_EQ(r.manager->ActiveCount(), 1);
    r.driver.LoadScene("Workers Empty");
    // From here on the worker reference must not be used, as its object went with the old scene;
    // only the manager, held by the Route, is still asked.
    r.driver.Step();
    EXPECT_EQ(r.manager->ActiveCount(), 0) << "gone with their scene";
    EXPECT_TRUE(r.manager->_activeEmployees.empty());
    r.manager->ResumeAll();
    r.manager->PauseAll();
    r.driver.Advance(3);  // the resume they were waiting for went with them
    EXPECT_TRUE(r.manager->_activeEmployees.empty());
}
