#include "game/scenes/HomeScene.h"

#include "engine/assets/Prefabs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "game/core/AreaChecker.h"
#include "game/core/IconManager.h"

void HomeScene::Build(eng::Scene& scene) {
    scene.Create("AreaChecker").AddComponent<Nimbrel::AreaChecker>();
    scene.Create("EventSystem").AddComponent<eng::EventSystem>();
    auto& ground = scene.Create("Ground");
    ground.transform().SetLocalScale({20, 1, 20});
    auto& renderer = ground.AddComponent<eng::MeshRenderer>();
    renderer.mesh = "plane";
    renderer.color = {0.55f, 0.45f, 0.6f, 1};

    auto& icons = scene.Create("IconManager").AddComponent<IconManager>();
    icons.darkness = "darkness";
    icons.keys = "keys";
    icons.goldSoul = "goldSoul";
    icons.heart = "heart";

    auto& canvas = scene.Create("Canvas");
    canvas.AddComponent<eng::Canvas>();
    if (eng::GameObject* notice = eng::Instantiate("Notice", &canvas.transform())) notice->SetName("Notice");
}
