/*
 * Loads the three gameplay scenes and checks that their nav meshes leave enemies, goblins and
 * workers the room they need. The walkable area is probed at chosen points, and a real agent then
 * plans a path to the goblins' ring.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Driver.h"
#include "game/combat/GoblinSpawner.h"
#include "game/combat/Spawner.h"
#include "game/core/DATA.h"
#include "game/home/MaterialScript/MaterialBase.h"
#include "game/home/WorkerManager.h"

using eng::Vector3;
using eng::testing::Driver;

namespace {

// A small distance asks whether the point lies on the mesh. A false result with a larger one means
// that the nearest mesh is further off than that, so the point is well inside a hole.
bool OnMesh(Vector3 point, float within) {
    eng::NavMeshHit hit;
    return eng::NavMesh::SamplePosition(point, hit, within);
}

}  // namespace

TEST(MiningWorld, TheNavMeshReaches32UnitsOutAroundTheCampBuildingAndForgeAndUnderTheNodes) {
    for (int world = 1; world <= 3; ++world) {
        const std::string name = "Gameplay " + std::to_string(world);
        Driver driver;
        driver.Spawn<DATA>("DATA");
        driver.LoadScene(name);
        driver.Step(2);
        for (Vector3 out : {Vector3(32, 0, 0), Vector3(-32, 0, 0), Vector3(0, 0, 32), Vector3(0, 0, -32)})
            EXPECT_TRUE(OnMesh(out, 0.05f)) << name << " at " << out.x << ", " << out.z;
        EXPECT_FALSE(OnMesh({0, 0, 3}, 0.5f)) << name << ": the camp building is carved out";
        EXPECT_FALSE(OnMesh({-3.5f, 0, 0}, 0.5f)) << name << ": so is the forge";
        int nodes = 0;
        for (const MaterialBase* node : eng::FindObjectsOfType<MaterialBase>()) {
            ++nodes;
            EXPECT_TRUE(OnMesh(node->transform().position(), 0.05f)) << name << ": nodes are not baked";
            const Vector3 at = node->transform().position();
            EXPECT_LE(std::max(std::abs(at.x), std::abs(at.z)), 20)
                << name << ": the field stays where it was";
        }
        // Without this, a scene with no nodes would pass the loop above unchecked.
        EXPECT_GT(nodes, 0) << name;
        EXPECT_TRUE(Spawner::instance) << name;
        EXPECT_TRUE(GoblinSpawner::instance) << name;
        EXPECT_TRUE(WorkerManager::instance) << name;

        // The goblins' ring can be walked to from the camp.
        eng::NavMeshAgent* walker = nullptr;
        driver.Build([&] { walker = &driver.Spawn<eng::NavMeshAgent>("Walker", {0, 0, -8}); });
        ASSERT_TRUE(walker->SetDestination({-30, 0, 30})) << name;
        // The destination must stay where it was asked for, not be moved to some nearer point that
        // can be reached.
        EXPECT_NEAR(eng::Distance(walker->destination(), {-30, 0, 30}), 0, 0.05f) << name;
        // From (0, 0, -8) to (-30, 0, 30) is 30 by 38, about 48.4 in a straight line. A path
        // cannot be shorter than that, so a smaller value would mean an incomplete one.
        EXPECT_GE(walker->remainingDistance(), std::hypot(30.0f, 38.0f) - 0.05f) << name;
    }
}
