#include "game/scenes/MiningWorldScene.h"

#include "engine/assets/Prefabs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "game/core/AreaChecker.h"
#include "game/scenes/AmbiencePrefabs.h"
#include "game/scenes/BaseCampPrefab.h"
#include "game/scenes/DreamHomeBuilder.h"
#include "game/scenes/EnemyWorld.h"
#include "game/scenes/GameplayHubBuilder.h"
#include "game/scenes/GatePrefab.h"
#include "game/scenes/HelperWorld.h"
#include "game/scenes/IsometricCamera.h"
#include "game/scenes/MaterialFieldBuilder.h"
#include "game/scenes/MetaPanelsBuilder.h"
#include "game/scenes/TutorialPrefab.h"
#include "game/scenes/WayHomePrefab.h"
#include "game/scenes/WeaponMenuPrefab.h"

void MiningWorldScene::Build(eng::Scene& scene, int world) {
    scene.Create("AreaChecker").AddComponent<Nimbrel::AreaChecker>();
    scene.Create("EventSystem").AddComponent<eng::EventSystem>();
    auto& canvas = scene.Create("Canvas");
    canvas.AddComponent<eng::Canvas>();
    if (eng::GameObject* joystick = eng::Instantiate("UIJoystick", &canvas.transform()))
        joystick->SetName("UIJoystick");
    eng::GameObject* hud = eng::Instantiate("HUD", &canvas.transform());
    if (hud) hud->SetName("HUD");
    if (hud) DreamHomeBuilder::PlaceHomeButton(*hud);
    if (eng::GameObject* board = eng::Instantiate("Request Board", &canvas.transform()))
        board->SetName("RequestBoard");
    if (hud) WeaponMenuPrefab::Place(canvas, *hud);
    if (hud) MetaPanelsBuilder::PlaceMining(canvas, *hud);
    GameplayHubBuilder::Build(scene, canvas);

    IsometricCamera::Build(scene);

    auto& sun = scene.Create("Directional Light");
    sun.transform().SetEulerAngles({50, -30, 0});
    sun.AddComponent<eng::Light>();
    eng::RenderSettings::ambientLight = eng::Color::White();

    auto& ground = scene.Create("Ground");
    ground.transform().SetLocalScale({40, 1, 40});
    auto& renderer = ground.AddComponent<eng::MeshRenderer>();
    renderer.mesh = "plane";
    static constexpr eng::Color kGround[] = {
        {0.42f, 0.62f, 0.3f, 1}, {0.7f, 0.62f, 0.42f, 1}, {0.5f, 0.52f, 0.6f, 1}};
    renderer.color = kGround[(world - 1) % 3];
    auto& floor = ground.AddComponent<eng::BoxCollider>();
    floor.center = {0, -0.5f, 0};

    if (eng::GameObject* player = eng::Instantiate("Player", eng::Vector3(0, 0, -2)))
        player->SetName("Player");
    eng::GameObject* camp = BaseCampPrefab::Place(world, canvas);
    eng::GameObject* forge = eng::Instantiate("Forge", eng::Vector3(-3.5f, 0, 0));
    if (forge) forge->SetName("Forge");

    eng::GameObject& field = EnemyWorld::WidenGround(scene, ground);
    MaterialFieldBuilder::Build(scene, world, field);
    GatePrefab::Place(world, canvas, field);
    EnemyWorld::Build(scene, ground, camp, forge);
    HelperWorld::Place(scene, world, canvas);
    eng::GameObject* player = eng::GameObject::FindWithTag("Player");
    AmbiencePrefabs::Place(scene, player);
    WayHomePrefab::Place(scene, player);
    TutorialPrefab::Place(scene, canvas);
    // Last, so its pop-up shows over every panel.
    if (eng::GameObject* notice = eng::Instantiate("Notice", &canvas.transform())) notice->SetName("Notice");
}
