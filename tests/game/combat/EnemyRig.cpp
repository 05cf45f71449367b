/*
 * Builds the small world that the enemy tests run in and offers helpers to add enemies, pass time
 * and count objects. The constructor spawns everything in one Build, then bakes the nav mesh, then
 * runs one step, so a test begins with its world started. The raw pointers it keeps stay valid
 * only as long as the driver's objects do.
 */
#include "EnemyRig.h"

#include "engine/assets/Prefabs.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/combat/BaseCampRadius.h"
#include "game/combat/EnemyAgent.h"
#include "game/combat/HealthSystem.h"
#include "game/combat/Spawner.h"
#include "game/core/DATA.h"

EnemyRig::EnemyRig(eng::Vector3 playerAt, bool withSpawner) {
    // A static value, so it is set anew for each rig, before any object that may read it exists.
    BaseCampRadius::sceneValue = 6;
    eng::NavMeshSurface* surface = nullptr;
    driver.Build([&] {
        data = &driver.Spawn<DATA>("DATA");
        // The box is 1 high and centred at -0.5, which puts its top at y = 0, where players and
        // enemies stand.
        auto& ground = driver.Spawn("Ground", {0, -0.5f, 0});
        ground.AddComponent<eng::BoxCollider>().size = {80, 1, 80};
        ground.AddComponent<eng::NavMeshSource>();
        surface = &driver.Spawn<eng::NavMeshSurface>("NavMesh");
        player = &driver.Spawn("Player", playerAt);
        player->SetTag("Player");
        auto& body = player->AddComponent<eng::CapsuleCollider>();
        body.radius = 0.4f;
        body.height = 1.8f;
        body.center = {0, 0.9f, 0};
        playerHealth = &player->AddComponent<HealthSystem>();
        if (withSpawner) {
            spawner = &driver.Spawn<Spawner>("Spawner");
            spawner->player = player;
        }
    });
    // Has to follow the Build, since the ground it bakes from is made there.
    surface->Bake();
    driver.Step();
}

EnemyAgent& EnemyRig::Enemy(const std::string& material, eng::Vector3 at) {
    // The name must be that of a template with an EnemyAgent, as the result is dereferenced
    // unchecked.
    eng::GameObject* enemy = eng::Instantiate("Tarsk " + material, at);
    return *enemy->GetComponent<EnemyAgent>();
}

void EnemyRig::Settle() {
    driver.Advance(0.25f, kStep);
}

int EnemyRig::Kills() const {
    return data->playerData.lifetimeStats.killEnemiesCount;
}

int EnemyRig::Count(const std::string& name) const {
    int count = 0;
    // Objects already marked for destruction are left out, even if the scene still lists them.
    for (eng::Scene* scene : eng::Application::Current().loadedScenes())
        for (const auto& object : scene->objects())
            if (object->IsAlive() && !object->IsDestroying() && object->name() == name) ++count;
    return count;
}
