#include "game/scenes/DreamLevelScene.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/Prefabs.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "game/combat/BaseCampRadius.h"
#include "game/combat/RES.h"
#include "game/combat/Shield.h"
#include "game/combat/Spawner.h"
#include "game/core/DATA.h"
#include "game/core/IconManager.h"
#include "game/dream/Arrow.h"
#include "game/dream/Hint.h"
#include "game/dream/LevelManager.h"
#include "game/dream/LevelStarter.h"
#include "game/dream/UIManager.h"
#include "game/scenes/DreamLevelHud.h"
#include "game/scenes/DreamLevelSetting.h"
#include "game/scenes/MapLayout.h"
#include "game/scenes/WorldParts.h"

namespace {

using namespace WorldParts;

const eng::Vector3 kEye{-10, 14, -10};
constexpr eng::Color kHintColor{1, 0.9f, 0.4f, 0.5f};
constexpr eng::Color kArrowColor{1, 0.85f, 0.2f, 1};
constexpr float kWallHeight = 3;
constexpr float kWallThickness = 1;

eng::VirtualCamera& Camera(eng::Scene& scene, const char* name, int priority) {
    auto& object = scene.Create(name);
    object.transform().SetPositionAndRotation(kEye, eng::LookRotation(-kEye));
    auto& camera = object.AddComponent<eng::VirtualCamera>();
    camera.priority = priority;
    camera.followOffset = kEye;
    camera.fieldOfView = 45;
    return camera;
}

void Cameras(eng::Scene& scene, Nimbrel::LevelManager& level) {
    auto& main = scene.Create("Main Camera");
    main.SetTag("MainCamera");
    main.transform().SetPositionAndRotation(kEye, eng::LookRotation(-kEye));
    main.AddComponent<eng::Camera>().fieldOfView = 45;
    main.AddComponent<eng::CameraBrain>();
    level.Vcam = Camera(scene, "Vcam", 11);
    auto& girl = Camera(scene, "GirlCam", 0);
    girl.followOffset = {-5, 6, -5};
    level.GirlCam = girl;
}

// Unseen walls just beyond the floor's edges: a player shoved by a crowd never falls off the map.
void Walls(eng::GameObject& root, float size) {
    const float out = (size + kWallThickness) / 2;
    const float length = size + 2 * kWallThickness;
    struct Side {
        const char* name;
        eng::Vector3 at, extent;
    };
    const Side sides[] = {
        {"WallNorth", {0, kWallHeight / 2, out}, {length, kWallHeight, kWallThickness}},
        {"WallSouth", {0, kWallHeight / 2, -out}, {length, kWallHeight, kWallThickness}},
        {"WallEast", {out, kWallHeight / 2, 0}, {kWallThickness, kWallHeight, length}},
        {"WallWest", {-out, kWallHeight / 2, 0}, {kWallThickness, kWallHeight, length}},
    };
    for (const Side& side : sides)
        Child(root, side.name, side.at).AddComponent<eng::BoxCollider>().size = side.extent;
}

eng::GameObject& BuildLayout(eng::Scene& scene, const std::string& path, const MapLayout& layout) {
    auto& root = scene.Create("Map " + path.substr(path.find_last_of('/') + 1));
    root.transform().SetPosition(layout.origin);
    auto& ground = Shape(root, "Ground", "plane", layout.color, {0, 0, 0}, {layout.size, 1, layout.size});
    ground.AddComponent<eng::BoxCollider>().center = {0, -0.5f, 0};
    ground.AddComponent<eng::NavMeshSource>();
    Walls(root, layout.size);
    Child(root, "SpawnPoint", layout.spawnPoint);
    auto& spawns = Child(root, "EnemySpawns");
    for (size_t i = 0; i < layout.enemySpawns.size(); ++i)
        Child(spawns, "Spawn " + std::to_string(i + 1), layout.enemySpawns[i]);
    auto& girlPoint = Child(root, "GirlPoint", layout.girlPoint);
    if (eng::GameObject* girl = eng::Instantiate("Dream Girl", &girlPoint.transform())) {
        girl->SetName("Girl");
        auto& animator = girl->AddComponent<eng::Animator>();
        animator.SetRuntimeAnimatorController(
            eng::Resources::Load<eng::AnimatorController>("Animation/Controllers/Player"));
    }
    auto& gates = Child(root, "Gates");
    for (size_t i = 0; i < layout.gates.size(); ++i) {
        eng::GameObject* gate = eng::Instantiate("ExitGate", &gates.transform());
        if (!gate) continue;
        gate->SetName("ExitGate " + std::to_string(i + 1));
        eng::Vector3 at = layout.gates[i];
        at.y = Nimbrel::LevelManager::kSunkGateHeight;  // out of sight until the map is cleared
        gate->transform().SetLocalPosition(at);
    }
    auto& hint = Shape(root, "Hint", "disc", kHintColor, layout.hint, {1.2f, 1, 1.2f});
    hint.SetTag("Hint");
    auto& zone = hint.AddComponent<eng::BoxCollider>();
    zone.isTrigger = true;
    zone.size = {1.2f, 2, 1.2f};
    zone.center = {0, 1, 0};
    hint.AddComponent<Hint>();
    return root;
}

void Layouts(eng::Scene& scene, Nimbrel::LevelManager& level) {
    const int wanted = DATA::d ? DATA::d->playerData.playerMap : 0;
    const int index = Nimbrel::LevelManager::NearestMapSet(wanted);
    const auto set = index < 0 ? nullptr : eng::Resources::Load<LevelSO>("Map/Map" + std::to_string(index));
    if (!set) return;
    for (const std::string& path : set->maps) {
        const auto layout = eng::Resources::Load<MapLayout>(path);
        if (layout) level.layouts.emplace_back(&BuildLayout(scene, path, *layout));
    }
    // One bake over every layout; each map then shows only its own.
    scene.Create("NavMesh").AddComponent<eng::NavMeshSurface>().Bake();
    for (size_t i = 1; i < level.layouts.size(); ++i) level.layouts[i]->SetActive(false);
    if (!level.layouts.empty()) level.currentMaps = level.layouts.front();
}

void PlaceArrow(eng::Scene& scene, Nimbrel::LevelManager& level) {
    auto& arrow = scene.Create("Arrow");
    arrow.AddComponent<Arrow>();
    auto& model = Shape(arrow, "Model", "box", kArrowColor, {0, 0.1f, 1.4f}, {0.3f, 0.1f, 0.8f});
    model.SetActive(false);
    level.arrow = arrow;
}

}  // namespace

void DreamLevelScene::Build(eng::Scene& scene) {
    // No safe zone in the fight: the camp has no radius and every map lies off the origin.
    BaseCampRadius::sceneValue = 0;
    scene.Create("EventSystem").AddComponent<eng::EventSystem>();
    auto& sun = scene.Create("Directional Light");
    sun.transform().SetEulerAngles({50, -30, 0});
    sun.AddComponent<eng::Light>();
    eng::RenderSettings::ambientLight = eng::Color::White();

    auto& icons = scene.Create("IconManager").AddComponent<IconManager>();
    icons.darkness = "darkness";
    icons.keys = "keys";
    icons.goldSoul = "goldSoul";
    icons.heart = "heart";

    auto& manager = scene.Create("LevelManager");
    auto& level = manager.AddComponent<Nimbrel::LevelManager>();
    if (const auto setting = eng::Resources::Load<DreamLevelSetting>("Level/LevelScene")) {
        level.listAllSkill = setting->listAllSkill;
        level.listAllReward = setting->listAllReward;
        level.fatefulDice = setting->fatefulDice;
    }
    level.PlayerCharacter = "Player";
    level.summonFx = "Summon Fx";
    level.rewardPrefab = "Reward3D";
    Cameras(scene, level);
    Layouts(scene, level);

    auto& spawner = scene.Create("Spawner").AddComponent<Spawner>();
    spawner.enemyList = RES::EnemyList();  // no player: it never sends enemies of its own
    scene.Create("UIManager").AddComponent<Nimbrel::UIManager>();

    eng::Transform* start = level.currentMaps ? level.currentMaps->transform().Find("SpawnPoint") : nullptr;
    const eng::Vector3 at = start ? start->position() : eng::Vector3(0);
    if (eng::GameObject* player =
            eng::Instantiate("Player", {at.x, Nimbrel::LevelManager::kSpawnHeight, at.z})) {
        player->SetName("Player");
        player->AddComponent<Shield>();
        level.currentPlayer = player;
    }
    PlaceArrow(scene, level);

    auto& canvas = scene.Create("Canvas");
    canvas.AddComponent<eng::Canvas>();
    if (eng::GameObject* joystick = eng::Instantiate("UIJoystick", &canvas.transform()))
        joystick->SetName("UIJoystick");
    auto& starter = manager.AddComponent<LevelStarter>();
    DreamLevelHud::Build(canvas, level, starter);
    if (eng::GameObject* notice = eng::Instantiate("Notice", &canvas.transform())) notice->SetName("Notice");
}
