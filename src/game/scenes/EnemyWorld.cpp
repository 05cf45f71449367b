#include "game/scenes/EnemyWorld.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/render/MeshRenderer.h"
#include "game/combat/EnemyShot.h"
#include "game/combat/GoblinSpawner.h"
#include "game/combat/RES.h"
#include "game/combat/Spawner.h"
#include "game/home/WorkerManager.h"
#include "game/scenes/SpawnerSettings.h"

namespace {

// Coarser than the default: the wide ground bakes in about two thirds of the time, and the
// agents' margin from obstacles and edges grows from 0.6 to 0.7 units.
constexpr float kNavCellSize = 0.35f;

void MarkObstacle(eng::GameObject* root, const char* path) {
    eng::Transform* part = root ? root->transform().Find(path) : nullptr;
    if (part) part->gameObject().AddComponent<eng::NavMeshSource>().kind = eng::NavMeshSource::Kind::Obstacle;
}

void BakeNavMesh(eng::Scene& scene, eng::GameObject& ground, eng::GameObject* camp, eng::GameObject* forge) {
    ground.AddComponent<eng::NavMeshSource>();
    MarkObstacle(camp, "Building/Wall");
    MarkObstacle(forge, "Furnace");
    auto& surface = scene.Create("NavMesh").AddComponent<eng::NavMeshSurface>();
    surface.settings.cellSize = kNavCellSize;
    surface.Bake();
}

void PlaceSpawners(eng::Scene& scene) {
    const auto settings = eng::Resources::Load<SpawnerSettings>("Spawner/Mining");
    if (!settings) return;
    auto& enemies = scene.Create("Spawner").AddComponent<Spawner>();
    enemies.RootMaterial = eng::GameObject::Find("MaterialController");
    enemies.currentPrfabs = settings->currentPrfabs;
    enemies.enemyList = RES::EnemyList();
    enemies.player = eng::GameObject::FindWithTag("Player");
    enemies.spawnEffect = settings->spawnEffect;
    enemies.enemyMultipler = settings->enemyMultipler;
    enemies.multiplerChance = settings->multiplerChance;
    enemies.enemyHealthMultipler = settings->enemyHealthMultipler;
    enemies.CountTime = settings->CountTime;
    enemies.COuntMultipler = settings->COuntMultipler;
    auto& goblins = scene.Create("GoblinSpawner").AddComponent<GoblinSpawner>();
    goblins.goblin = settings->goblin;
    goblins.reloadSpawn = settings->reloadSpawn;
    scene.Create("WorkerManager").AddComponent<WorkerManager>();
}

}  // namespace

eng::GameObject& EnemyWorld::WidenGround(eng::Scene& scene, eng::GameObject& ground) {
    ground.transform().SetLocalScale({kGroundSize, 1, kGroundSize});
    auto& field = scene.Create("FieldArea");
    field.transform().SetLocalScale({kFieldSize, 1, kFieldSize});
    auto& area = field.AddComponent<eng::MeshRenderer>();
    area.mesh = "plane";
    area.visible = false;
    return field;
}

void EnemyWorld::Build(eng::Scene& scene, eng::GameObject& ground, eng::GameObject* camp,
                       eng::GameObject* forge) {
    BakeNavMesh(scene, ground, camp, forge);
    PlaceSpawners(scene);
}
