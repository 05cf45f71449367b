#include "game/scenes/DreamLevelScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/EventSystem.h"
#include "game/tutorial/TutorialManager.h"

void DreamLevelScene::Build(eng::Scene& scene) {
    scene.Create("EventSystem").AddComponent<eng::EventSystem>();
    auto& ground = scene.Create("Ground");
    ground.transform().SetLocalScale({20, 1, 20});
    auto& renderer = ground.AddComponent<eng::MeshRenderer>();
    renderer.mesh = "plane";
    renderer.color = {0.2f, 0.18f, 0.3f, 1};
    // A new record's first dream opens through the home tutorial.
    scene.Create("TutorialManager").AddComponent<TutorialManager>();
}
