#include "game/scenes/MiningWorldScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/EventSystem.h"
#include "game/core/AreaChecker.h"

void MiningWorldScene::Build(eng::Scene& scene, int world) {
    scene.Create("AreaChecker").AddComponent<Nimbrel::AreaChecker>();
    scene.Create("EventSystem").AddComponent<eng::EventSystem>();

    auto& ground = scene.Create("Ground");
    ground.transform().SetLocalScale({40, 1, 40});
    auto& renderer = ground.AddComponent<eng::MeshRenderer>();
    renderer.mesh = "plane";
    static constexpr eng::Color kGround[] = {
        {0.42f, 0.62f, 0.3f, 1}, {0.7f, 0.62f, 0.42f, 1}, {0.5f, 0.52f, 0.6f, 1}};
    renderer.color = kGround[(world - 1) % 3];
}
