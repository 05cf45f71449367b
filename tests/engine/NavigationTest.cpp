#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/PauseOwner.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Driver.h"

using eng::GameObject;
using eng::NavMeshAgent;
using eng::NavMeshSource;
using eng::Vector3;
using eng::testing::Driver;

namespace {

constexpr float kHalfGround = 10;  // the ground is 20 by 20, its top at height 0
// The mesh keeps an agent's radius (0.5, two cells of 0.3) off the ground's edge and obstacles.
constexpr float kMeshEdge = kHalfGround - 0.6f;
constexpr float kCell = 0.3f;

float Flat(Vector3 a, Vector3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// A 20 by 20 ground, optionally with a 2 by 2 wall across the middle, baked, and agents on it.
struct NavRig {
    Driver driver;
    eng::NavMeshSurface* surface = nullptr;

    explicit NavRig(bool wall = false, Vector3 wallSize = {2, 2, 12}) {
        driver.Build([&] {
            auto& ground = driver.Spawn("Ground", {0, -0.5f, 0});
            ground.AddComponent<eng::BoxCollider>().size = {2 * kHalfGround, 1, 2 * kHalfGround};
            ground.AddComponent<NavMeshSource>();
            if (wall) {
                auto& block = driver.Spawn("Wall", {0, 1, 0});
                block.AddComponent<eng::BoxCollider>().size = wallSize;
                block.AddComponent<NavMeshSource>().kind = NavMeshSource::Kind::Obstacle;
            }
            surface = &driver.Spawn<eng::NavMeshSurface>("NavMesh");
        });
        EXPECT_TRUE(surface->Bake());
    }

    NavMeshAgent& Agent(Vector3 at, float speed = 4) {
        NavMeshAgent* agent = nullptr;
        driver.Build([&] { agent = &driver.Spawn<NavMeshAgent>("Agent", at); });
        agent->speed = speed;
        return *agent;
    }
    Vector3 At(const NavMeshAgent& agent) const { return agent.transform().position(); }
    // Steps until the agent stands still, at most `seconds`.
    void WalkOut(NavMeshAgent& agent, float seconds = 10) {
        driver.StepUntil([&] { return agent.remainingDistance() <= agent.stoppingDistance + 1e-3f; },
                         seconds);
        driver.Step(1);
    }
};

}  // namespace

TEST(Navigation, APathIsPlannedAtOnceAndWalkedAfterUpdateOnScaledTime) {
    NavRig rig;
    NavMeshAgent& agent = rig.Agent({-5, 0, -5});
    ASSERT_TRUE(agent.SetDestination({5, 0, -5}));
    EXPECT_FALSE(agent.pathPending());
    EXPECT_TRUE(agent.hasPath());
    EXPECT_NEAR(agent.remainingDistance(), 10, 1e-3f) << "right in the same frame";
    EXPECT_NEAR(Flat(agent.destination(), {5, 0, -5}), 0, 1e-3f);

    rig.driver.Step(1, 0.25f);
    EXPECT_NEAR(rig.At(agent).x, -4, 1e-3f) << "4 units per second for a quarter second";
    EXPECT_NEAR(agent.velocity().x, 4, 1e-3f);
    EXPECT_NEAR(agent.remainingDistance(), 9, 1e-3f);
    EXPECT_NEAR(eng::Angle(agent.transform().forward(), {1, 0, 0}), 0, 0.5f) << "it turns where it walks";
}

TEST(Navigation, WalksAroundAnObstacleWithoutEnteringIt) {
    NavRig rig(true);
    NavMeshAgent& agent = rig.Agent({-5, 0, 0});
    ASSERT_TRUE(agent.SetDestination({5, 0, 0}));
    EXPECT_GT(agent.remainingDistance(), 14) << "the way round the 12-unit wall is longer than 10";
    for (int frame = 0; frame < 600 && agent.remainingDistance() > 0; ++frame) {
        rig.driver.Step(1);
        const Vector3 at = rig.At(agent);
        ASSERT_FALSE(std::abs(at.x) < 1.5f && std::abs(at.z) < 6.5f)
            << "inside the wall and its margin at (" << at.x << ", " << at.z << ") frame " << frame;
    }
    EXPECT_LT(Flat(rig.At(agent), {5, 0, 0}), 0.1f);
}

TEST(Navigation, StopsWithinATenthOfTheDestinationOrAtItsStoppingDistance) {
    struct Case {
        float stoppingDistance;
        float expected;  // distance left from the destination
    } cases[] = {{0, 0}, {1, 1}, {2.5f, 2.5f}};
    for (const Case& c : cases) {
        NavRig rig;
        NavMeshAgent& agent = rig.Agent({-6, 0, 3}, 3);
        agent.stoppingDistance = c.stoppingDistance;
        ASSERT_TRUE(agent.SetDestination({6, 0, 3}));
        rig.WalkOut(agent);
        const Vector3 stopped = rig.At(agent);
        EXPECT_NEAR(Flat(stopped, {6, 0, 3}), c.expected, 0.1f) << "stopping " << c.stoppingDistance;
        EXPECT_EQ(agent.velocity(), Vector3(0)) << "stopping " << c.stoppingDistance;
        rig.driver.Step(30);
        EXPECT_EQ(rig.At(agent), stopped) << "it stays stopped, stopping " << c.stoppingDistance;
    }
}

TEST(Navigation, AnAgentOffTheMeshSnapsWithinTheSetDistanceOrStaysPut) {
    struct Case {
        std::string name;
        Vector3 start;
        bool placed;
        Vector3 expected;
    } cases[] = {
        {"on the ground", {2, 0, 2}, true, {2, 0, 2}},
        {"above the ground", {2, 3, 2}, true, {2, 0, 2}},
        {"a little beyond the edge", {kHalfGround + 2, 0, 0}, true, {kMeshEdge, 0, 0}},
        {"farther than the set distance", {kHalfGround + 6, 0, 0}, false, {kHalfGround + 6, 0, 0}},
    };
    for (const Case& c : cases) {
        NavRig rig;
        NavMeshAgent& agent = rig.Agent(c.start);
        rig.driver.Step(1);
        EXPECT_EQ(agent.isOnNavMesh(), c.placed) << c.name;
        EXPECT_NEAR(eng::Distance(rig.At(agent), c.expected), 0, kCell) << c.name;
        EXPECT_EQ(agent.SetDestination({0, 0, -3}), c.placed) << c.name;
        rig.driver.Step(10);
        const int warnings = static_cast<int>(std::count_if(
            rig.driver.log().begin(), rig.driver.log().end(),
            [](const eng::LogLine& line) { return line.text.find("NavMeshAgent") != std::string::npos; }));
        EXPECT_EQ(warnings, c.placed ? 0 : 1) << c.name << ": one line, not one per frame";
        if (!c.placed) {
            EXPECT_EQ(rig.At(agent), c.start) << c.name;
        }
    }
}

TEST(Navigation, ADestinationOffTheMeshOrOutOfReachWalksToTheNearestReachablePoint) {
    struct Case {
        std::string name;
        Vector3 goal;
        bool taken;
        Vector3 reached;
    } cases[] = {
        {"inside the wall, near its west side", {-0.5f, 0, 0}, true, {-1.6f, 0, 0}},
        {"beyond the edge", {-kHalfGround - 2, 0, 4}, true, {-kMeshEdge, 0, 4}},
        {"farther than the set distance", {-kHalfGround - 8, 0, 4}, false, {-5, 0, 4}},
    };
    for (const Case& c : cases) {
        NavRig rig(true, {2, 2, 2});
        NavMeshAgent& agent = rig.Agent(c.goal.z == 0 ? Vector3(-5, 0, 0) : Vector3(-5, 0, 4));
        EXPECT_EQ(agent.SetDestination(c.goal), c.taken) << c.name;
        rig.WalkOut(agent);
        EXPECT_NEAR(Flat(rig.At(agent), c.reached), 0, kCell) << c.name;
    }

    // An island the agent cannot get to: it walks to the edge of its own ground nearest the goal.
    Driver driver;
    eng::NavMeshSurface* surface = nullptr;
    NavMeshAgent* agent = nullptr;
    driver.Build([&] {
        for (float x : {-6.0f, 6.0f}) {
            auto& ground = driver.Spawn("Ground", {x, -0.5f, 0});
            ground.AddComponent<eng::BoxCollider>().size = {8, 1, 8};
            ground.AddComponent<NavMeshSource>();
        }
        surface = &driver.Spawn<eng::NavMeshSurface>("NavMesh");
    });
    ASSERT_TRUE(surface->Bake());
    driver.Build([&] { agent = &driver.Spawn<NavMeshAgent>("Agent", {-6, 0, 0}); });
    ASSERT_TRUE(agent->SetDestination({6, 0, 0}));
    EXPECT_NEAR(agent->destination().x, -2.6f, kCell) << "the nearest point it can reach";
    driver.Advance(5);
    EXPECT_NEAR(agent->transform().position().x, -2.6f, kCell);
}

TEST(Navigation, ADisabledAgentIgnoresCommands) {
    NavRig rig;
    NavMeshAgent& agent = rig.Agent({0, 0, 0});
    agent.SetEnabled(false);
    EXPECT_FALSE(agent.SetDestination({5, 0, 0}));
    EXPECT_FALSE(agent.Warp({3, 0, 3}));
    EXPECT_FALSE(agent.hasPath());
    rig.driver.Step(30);
    EXPECT_EQ(rig.At(agent), Vector3(0)) << "a disabled agent is not even snapped";
    EXPECT_TRUE(rig.driver.LogContains("a disabled agent takes no destination"));
    EXPECT_EQ(rig.driver.app().navigation().agentCount(), 0u);
}

TEST(Navigation, AtTimeScaleZeroAgentsHoldAndWalkOnWhenPlayResumes) {
    NavRig rig;
    NavMeshAgent& agent = rig.Agent({-5, 0, 0});
    ASSERT_TRUE(agent.SetDestination({5, 0, 0}));
    eng::PauseOwner::Request(*rig.surface, 0);
    rig.driver.Step(60);
    EXPECT_NEAR(eng::Distance(rig.At(agent), {-5, 0, 0}), 0, 1e-4f);
    EXPECT_NEAR(agent.remainingDistance(), 10, 1e-3f);
    eng::PauseOwner::Release(*rig.surface);
    rig.driver.Step(1, 0.25f);
    EXPECT_NEAR(rig.At(agent).x, -4, 1e-3f);
}

TEST(Navigation, AnAgentEnabledAgainStartsFromWhereItsObjectStands) {
    NavRig rig;
    NavMeshAgent& agent = rig.Agent({-5, 0, 0});
    ASSERT_TRUE(agent.SetDestination({5, 0, 0}));
    rig.driver.Step(1, 0.5f);
    agent.SetEnabled(false);
    EXPECT_FALSE(agent.hasPath()) << "disabling drops the path";
    agent.transform().SetPosition({0, 0, 6});  // a dash, a respawn or a warp by other code
    agent.SetEnabled(true);
    ASSERT_TRUE(agent.SetDestination({4, 0, 6}));
    EXPECT_NEAR(agent.remainingDistance(), 4, 1e-3f);
    rig.driver.Step(1, 0.25f);
    EXPECT_NEAR(eng::Distance(rig.At(agent), {1, 0, 6}), 0, 1e-3f);

    // Moved by other code while enabled, it goes on to the same destination from the new spot.
    agent.transform().SetPosition({2, 0, -4});
    rig.driver.Step(1, 0.25f);
    EXPECT_NEAR(agent.remainingDistance(), std::hypot(2.0f, 10.0f) - 1, 1e-2f);
    EXPECT_NEAR(Flat(agent.destination(), {4, 0, 6}), 0, 1e-3f);

    ASSERT_TRUE(agent.Warp({-3, 0, -3}));
    EXPECT_FALSE(agent.hasPath());
    EXPECT_NEAR(eng::Distance(rig.At(agent), {-3, 0, -3}), 0, 1e-4f);
}

TEST(Navigation, SamplePositionFindsTheNearestMeshPointWithinTheDistance) {
    NavRig rig;
    eng::NavMeshHit hit;
    EXPECT_TRUE(eng::NavMesh::SamplePosition({3, 1, -2}, hit, 2));
    EXPECT_TRUE(hit.hit);
    EXPECT_NEAR(eng::Distance(hit.position, {3, 0, -2}), 0, 1e-3f);
    EXPECT_NEAR(hit.distance, 1, 1e-3f);
    EXPECT_FALSE(eng::NavMesh::SamplePosition({3, 1, -2}, hit, 0.5f));
    EXPECT_FALSE(hit.hit);
    EXPECT_TRUE(eng::NavMesh::SamplePosition({kHalfGround + 1, 0, 0}, hit, 2));
    EXPECT_NEAR(hit.position.x, kMeshEdge, kCell);
}

TEST(Navigation, TheMeshGoesWithItsScene) {
    eng::SceneManager::Register("Nav Field", 130, [](eng::Scene& scene) {
        auto& ground = scene.Create("Ground");
        ground.transform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<eng::BoxCollider>().size = {10, 1, 10};
        ground.AddComponent<NavMeshSource>();
        scene.Create("NavMesh").AddComponent<eng::NavMeshSurface>().Bake();
    });
    eng::SceneManager::Register("Nav Empty", 131, [](eng::Scene&) {});
    Driver driver;
    driver.LoadScene("Nav Field");
    eng::NavMeshHit hit;
    EXPECT_TRUE(eng::NavMesh::SamplePosition({1, 0, 1}, hit, 1));
    driver.LoadScene("Nav Empty");
    EXPECT_FALSE(eng::NavMesh::SamplePosition({1, 0, 1}, hit, 1));
    EXPECT_EQ(driver.app().navigation().mesh(), nullptr);
}

TEST(Navigation, NothingWalkableBakesNoMeshWithOneLogLine) {
    Driver driver;
    auto& surface = driver.Spawn<eng::NavMeshSurface>("NavMesh");
    EXPECT_FALSE(surface.Bake());
    EXPECT_TRUE(driver.LogContains("no nav mesh, nothing is marked walkable"));
    NavMeshAgent& agent = driver.Spawn<NavMeshAgent>("Agent");
    EXPECT_FALSE(agent.SetDestination({1, 0, 1}));
}
