#include "game/scenes/HomeScene.h"

#include "engine/assets/Prefabs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "game/combat/BaseCampRadius.h"
#include "game/core/AreaChecker.h"
#include "game/core/IconManager.h"
#include "game/scenes/AnimUnlockedPrefab.h"
#include "game/scenes/DreamHomeBuilder.h"
#include "game/scenes/HomeAreasBuilder.h"
#include "game/scenes/HomeTutorialPrefab.h"
#include "game/scenes/IsometricCamera.h"
#include "game/scenes/MetaPanelsBuilder.h"

namespace {

constexpr float kCampRadius = 6;

}  // namespace

void HomeScene::Build(eng::Scene& scene) {
    BaseCampRadius::sceneValue = kCampRadius;  // a dream level leaves it at 0
    scene.Create("AreaChecker").AddComponent<Nimbrel::AreaChecker>();
    scene.Create("EventSystem").AddComponent<eng::EventSystem>();
    auto& ground = scene.Create("Ground");
    ground.transform().SetLocalScale({24, 1, 24});
    auto& renderer = ground.AddComponent<eng::MeshRenderer>();
    renderer.mesh = "plane";
    renderer.color = {0.55f, 0.45f, 0.6f, 1};
    ground.AddComponent<eng::BoxCollider>().center = {0, -0.5f, 0};

    auto& sun = scene.Create("Directional Light");
    sun.transform().SetEulerAngles({50, -30, 0});
    sun.AddComponent<eng::Light>();
    eng::RenderSettings::ambientLight = eng::Color::White();
    IsometricCamera::Build(scene);

    auto& icons = scene.Create("IconManager").AddComponent<IconManager>();
    icons.darkness = "darkness";
    icons.keys = "keys";
    icons.goldSoul = "goldSoul";
    icons.heart = "heart";

    if (eng::GameObject* player = eng::Instantiate("Player", eng::Vector3(0))) player->SetName("Player");
    HomeAreasBuilder::Build(scene);

    auto& canvas = scene.Create("Canvas");
    canvas.AddComponent<eng::Canvas>();
    if (eng::GameObject* joystick = eng::Instantiate("UIJoystick", &canvas.transform()))
        joystick->SetName("UIJoystick");
    DreamHomeBuilder::Build(scene, canvas);
    MetaPanelsBuilder::PlaceHome(canvas);
    HomeTutorialPrefab::Place(canvas);
    AnimUnlockedPrefab::Place(canvas);
    if (eng::GameObject* notice = eng::Instantiate("Notice", &canvas.transform())) notice->SetName("Notice");
}
