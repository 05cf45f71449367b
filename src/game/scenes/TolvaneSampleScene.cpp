#include "game/scenes/TolvaneSampleScene.h"

#include "engine/assets/Prefabs.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "game/TolvaneEngine/Scripts/Data/IntVariable.h"
#include "game/TolvaneEngine/Scripts/Economy/FloatingImageResourceAnimator.h"
#include "game/TolvaneEngine/Scripts/Economy/ResourceSpender.h"
#include "game/TolvaneEngine/Scripts/Economy/ResourceTargetImage.h"
#include "game/TolvaneEngine/Scripts/Experimental/EnemyAI.h"
#include "game/TolvaneEngine/Scripts/Experimental/SceneRestart.h"
#include "game/TolvaneEngine/Scripts/Gathering/PickableGatherer.h"
#include "game/TolvaneEngine/Scripts/Inventory/InventoryManager.h"
#include "game/TolvaneEngine/Scripts/Monitors/IntVariableMonitor.h"
#include "game/TolvaneEngine/Scripts/Pools/PickablePool.h"
#include "game/core/Devroom.h"
#include "game/scenes/IsometricCamera.h"
#include "game/scenes/TolvaneSampleStations.h"
#include "game/scenes/UiWidgets.h"

namespace {

// A label per counter along the top of the screen: money first, then each item kind.
void PlaceCounters(eng::GameObject& canvas) {
    const struct {
        const char* name;
        const char* variable;
        const char* sprite;
        eng::Color color;
        const char* animator;  // income flies to this counter
    } counters[] = {
        {"Money", "Tolvane/Money", "coin", {0.95f, 0.8f, 0.2f, 1}, "Tolvane/Economy/MoneyAnimator"},
        {"Logs", "Tolvane/LogCount", "log", {0.55f, 0.35f, 0.2f, 1}, nullptr},
        {"Ores", "Tolvane/OreCount", "ore", {0.5f, 0.5f, 0.55f, 1}, nullptr},
        {"Stones", "Tolvane/StoneCount", "stone", {0.6f, 0.6f, 0.65f, 1}, nullptr},
        {"Planks", "Tolvane/PlankCount", "plank", {0.8f, 0.6f, 0.3f, 1}, nullptr},
    };
    float x = 30;
    for (const auto& c : counters) {
        auto& counter = UiWidgets::Widget(canvas, std::string(c.name) + "Counter", UiWidgets::kTopLeft,
                                          {x, -30}, {160, 48});
        auto& icon = UiWidgets::Widget(counter, "Icon", UiWidgets::kLeft, {0, 0}, {40, 40});
        UiWidgets::Picture(icon, c.color, c.sprite);
        if (c.animator) {
            auto& target = icon.AddComponent<TolvaneEngine::ResourceTargetImage>();
            target.floatingImageResourceAnimator =
                eng::Resources::Load<TolvaneEngine::FloatingImageResourceAnimator>(c.animator);
            target._resourceImageScalable = icon;
        }
        auto& text = UiWidgets::Label(counter, "Text", UiWidgets::kLeft, {50, 0}, {100, 40}, 28, "0");
        auto& monitor = counter.AddComponent<TolvaneEngine::IntVariableMonitor>();
        monitor._monitorVariable = eng::Resources::Load<TolvaneEngine::IntVariable>(c.variable);
        monitor._monitorText = text;
        x += 180;
    }
}

// Works the trees and rocks within reach with the best owned tool, held in the right hand.
void GiveGatherer(eng::GameObject& player, TolvaneEngine::InventoryManager& inventory) {
    using namespace TolvaneEngine;
    auto& reach = eng::GameObject::Create("Gatherer", &player.transform());
    auto& sphere = reach.AddComponent<eng::SphereCollider>();
    sphere.isTrigger = true;
    sphere.radius = 1.8f;
    sphere.center = {0, 1, 0};
    auto& gatherer = reach.AddComponent<PickableGatherer>();
    gatherer.gatheringToolDefinitionLookup =
        eng::Resources::Load<GatheringToolDefinitionLookup>("Tolvane/Gathering/OwnedToolLookup");
    gatherer._inventoryManager = inventory;
    if (eng::Transform* hand = player.transform().Find("Hands/RightHand"))
        gatherer._playerHand = hand->gameObject();
    gatherer._humanoidAnimationManager = player.GetComponent<HumanoidAnimationManager>();
}

}  // namespace

void TolvaneSampleScene::Build(eng::Scene& scene) {
    using namespace TolvaneEngine;
    scene.Create("EventSystem").AddComponent<eng::EventSystem>();
    // The joystick takes presses anywhere, so it lies under the machines' world-space pop-ups,
    // whose buttons stay tappable; the counters and the hire button lie over both.
    auto& sticks = scene.Create("JoystickCanvas");
    sticks.AddComponent<eng::Canvas>();
    if (eng::GameObject* joystick = eng::Instantiate("UIJoystick", &sticks.transform()))
        joystick->SetName("UIJoystick");
    auto& canvas = scene.Create("Canvas");
    canvas.AddComponent<eng::Canvas>().sortingOrder = 1;

    IsometricCamera::Build(scene);
    auto& sun = scene.Create("Directional Light");
    sun.transform().SetEulerAngles({50, -30, 0});
    sun.AddComponent<eng::Light>();
    eng::RenderSettings::ambientLight = eng::Color::White();

    auto& ground = scene.Create("Ground");
    ground.transform().SetLocalScale({40, 1, 40});
    auto& renderer = ground.AddComponent<eng::MeshRenderer>();
    renderer.mesh = "plane";
    renderer.color = {0.55f, 0.6f, 0.45f, 1};
    ground.AddComponent<eng::BoxCollider>().center = {0, -0.5f, 0};
    ground.AddComponent<eng::NavMeshSource>();

    if (eng::GameObject* player = eng::Instantiate("Player", eng::Vector3(0, 0, 0))) {
        player->SetName("Player");
        auto& stack = eng::GameObject::Create("StackingPoint", &player->transform());
        stack.transform().SetLocalPosition({0, 1.2f, -0.5f});
        auto& inventory = player->AddComponent<InventoryManager>();
        inventory._inventoryVisible.StackingPoint = stack;
        inventory._inventoryVisible._rowColumnHeight = {1, 2, 8, 0.3f, 0.45f};
        inventory._inventoryInvisible.StackingPoint = stack;
        inventory._inventoryInvisible._capacity = 30;
        auto& spender = player->AddComponent<ResourceSpender>();
        spender._spendablePickables = {eng::Resources::Load<PickablePool>("Tolvane/Pools/CoinPool")};
        spender._visualFeedbackSpawnRate = 38;
        GiveGatherer(*player, inventory);
    }
    PlaceCounters(canvas);
    TolvaneSampleStations::Build(scene, canvas);
    scene.Create("NavMesh").AddComponent<eng::NavMeshSurface>().Bake();

    auto& marker = scene.Create("EnemyMarker");
    marker.transform().SetPosition({4, 0, 4});
    marker.AddComponent<EnemyAI>();
    scene.Create("SceneRestart").AddComponent<SceneRestart>();
    scene.Create("Devroom").AddComponent<Nimbrel::Devroom>();
}
