#include "game/scenes/TolvaneSampleScene.h"

#include "engine/assets/Prefabs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "game/TolvaneEngine/Scripts/Experimental/EnemyAI.h"
#include "game/TolvaneEngine/Scripts/Experimental/SceneRestart.h"
#include "game/core/Devroom.h"

void TolvaneSampleScene::Build(eng::Scene& scene) {
    using namespace TolvaneEngine;
    scene.Create("EventSystem").AddComponent<eng::EventSystem>();
    auto& canvas = scene.Create("Canvas");
    canvas.AddComponent<eng::Canvas>();
    if (eng::GameObject* joystick = eng::Instantiate("UIJoystick", &canvas.transform()))
        joystick->SetName("UIJoystick");

    const eng::Vector3 eye{-10, 14, -10};
    auto& camera = scene.Create("Main Camera");
    camera.SetTag("MainCamera");
    camera.transform().SetPositionAndRotation(eye, eng::LookRotation(-eye));
    camera.AddComponent<eng::Camera>().fieldOfView = 45;
    camera.AddComponent<eng::CameraBrain>();
    auto& vcam = scene.Create("Vcam");
    vcam.transform().SetPositionAndRotation(eye, eng::LookRotation(-eye));
    auto& follow = vcam.AddComponent<eng::VirtualCamera>();
    follow.followTag = "Player";
    follow.followOffset = eye;
    follow.fieldOfView = 45;
    auto& sun = scene.Create("Directional Light");
    sun.transform().SetEulerAngles({50, -30, 0});
    sun.AddComponent<eng::Light>();
    eng::RenderSettings::ambientLight = eng::Color::White();

    auto& ground = scene.Create("Ground");
    ground.transform().SetLocalScale({20, 1, 20});
    auto& renderer = ground.AddComponent<eng::MeshRenderer>();
    renderer.mesh = "plane";
    renderer.color = {0.55f, 0.6f, 0.45f, 1};
    ground.AddComponent<eng::BoxCollider>().center = {0, -0.5f, 0};

    eng::GameObject* player = eng::Instantiate("Player", eng::Vector3(0, 0, 0));
    if (player) player->SetName("Player");

    auto& marker = scene.Create("EnemyMarker");
    marker.transform().SetPosition({4, 0, 4});
    marker.AddComponent<EnemyAI>();
    scene.Create("SceneRestart").AddComponent<SceneRestart>();
    scene.Create("Devroom").AddComponent<Nimbrel::Devroom>();
}
