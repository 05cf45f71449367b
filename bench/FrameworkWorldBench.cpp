#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "BenchDriver.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "game/TolvaneEngine/Scripts/Gathering/GatherableSource.h"
#include "game/TolvaneEngine/Scripts/Gathering/PickableGatherer.h"
#include "game/TolvaneEngine/Scripts/Interactables/InventoryCollectingZone.h"
#include "game/TolvaneEngine/Scripts/Interactables/InventoryFeedingZone.h"
#include "game/TolvaneEngine/Scripts/Inventory/InventoryManager.h"
#include "game/TolvaneEngine/Scripts/LevelGeneration/LevelGenerator.h"
#include "game/TolvaneEngine/Scripts/Processors/Transformers/PickableTransformerMultipleCondition.h"
#include "game/TolvaneEngine/Scripts/Workers/WorkerManager.h"

using eng::GameObject;
using eng::Vector3;
using namespace TolvaneEngine;

namespace {

InventoryManager& Carrier(BenchDriver& driver, Vector3 at, int capacity) {
    auto& body = driver.Spawn("Carrier", at);
    body.AddComponent<eng::BoxCollider>();
    auto& point = GameObject::Create("StackingPoint", &body.transform());
    auto& inventory = body.AddComponent<InventoryManager>();
    inventory._inventoryVisible.StackingPoint = point;
    inventory._inventoryVisible._rowColumnHeight = {2, 2, capacity, 0.3f, 0.5f};
    inventory._inventoryInvisible.StackingPoint = point;
    inventory._inventoryInvisible._capacity = capacity;
    return inventory;
}

// The sample's generator builds a level of N content tiles, which is then torn down.
void BM_LevelGenerate(benchmark::State& state) {
    BenchDriver driver;
    const int n = static_cast<int>(state.range(0));
    auto generator = eng::Resources::Load<LevelGenerator>("Tolvane/LevelGeneration/Generator");
    GameObject* entrance = nullptr;
    driver.Build([&] { entrance = &driver.Spawn("Entrance"); });
    for (auto _ : state) {
        generator->Generate(0, 2 * n, n, Vector3(0), {-3, 0, -3}, *entrance);
        generator->DestroyLevel();
        driver.Step();  // the frame that destroys the tiles
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_LevelGenerate)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// M workbenches, each with its collecting and feeding zone and a carrier inside both; one frame.
void BM_Processors(benchmark::State& state) {
    BenchDriver driver;
    const int m = static_cast<int>(state.range(0));
    auto definition = eng::Resources::Load<MultipleConditionDefinition>("Tolvane/Processors/Workbench");
    std::vector<InventoryManager*> carriers;
    std::vector<std::pair<InventoryCollectingZone*, InventoryFeedingZone*>> zones;
    driver.Build([&] {
        for (int i = 0; i < m; ++i) {
            auto& bench = driver.Spawn("Workbench",
                                       {static_cast<float>(i % 40) * 5, 0, static_cast<float>(i / 40) * 5});
            bench.AddComponent<PickableTransformerMultipleCondition>()._multipleConditionDefinition =
                definition;
            auto* collect = &GameObject::Create("CollectZone", &bench.transform())
                                 .AddComponent<InventoryCollectingZone>();
            collect->_iCollectableByInventory = bench;
            auto* feed =
                &GameObject::Create("FeedZone", &bench.transform()).AddComponent<InventoryFeedingZone>();
            feed->_providerObject = bench;
            zones.emplace_back(collect, feed);
            carriers.push_back(&Carrier(driver, bench.transform().position(), 8));
        }
    });
    for (int i = 0; i < m; ++i) {
        auto* collider = carriers[i]->gameObject().GetComponent<eng::Collider>();
        zones[i].first->OnTriggerEnter(*collider);
        zones[i].second->OnTriggerEnter(*collider);
    }
    driver.Step();
    for (auto _ : state) driver.Step();
    state.SetItemsProcessed(state.iterations() * m);
}
BENCHMARK(BM_Processors)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// N worker shuttles walking between two stops on a baked ground; one frame.
void BM_WorkerShuttles(benchmark::State& state) {
    BenchDriver driver;
    const int n = static_cast<int>(state.range(0));
    eng::NavMeshSurface* surface = nullptr;
    driver.Build([&] {
        auto& ground = driver.Spawn("Ground", {0, -0.5f, 0});
        ground.AddComponent<eng::BoxCollider>().size = {80, 1, 80};
        ground.AddComponent<eng::NavMeshSource>();
        surface = &driver.Spawn<eng::NavMeshSurface>("NavMesh");
    });
    surface->Bake();
    auto manager = eng::Resources::Load<WorkerManager>("Tolvane/Workers/WorkerManager");
    for (int i = 0; i < n; ++i) {
        const float z = static_cast<float>(i % 20) * 3 - 30;
        manager->AssignEmployee({30, 0, z}, {-30, 0, z}, 0.5f, 0.5f, {0, 0, z});
    }
    driver.Step();
    for (auto _ : state) driver.Step();
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_WorkerShuttles)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

// A gatherer working N trees in reach with the axe, hitting all of them each use; one frame.
void BM_Gathering(benchmark::State& state) {
    BenchDriver driver;
    const int n = static_cast<int>(state.range(0));
    auto tree = std::make_shared<GatherableDefinition>(
        *eng::Resources::Load<GatherableDefinition>("Tolvane/Gathering/Tree"));
    tree->HitPoints._value = {{1 << 24, 1}};  // never worked out while measured
    tree->HitPoints.Initialize();
    PickableGatherer* gatherer = nullptr;
    std::vector<eng::Collider*> nodes;
    driver.Build([&] {
        auto& player = Carrier(driver, Vector3(0), 100);
        gatherer = &GameObject::Create("Gatherer", &player.transform()).AddComponent<PickableGatherer>();
        gatherer->gatheringToolDefinitionLookup =
            eng::Resources::Load<GatheringToolDefinitionLookup>("Tolvane/Gathering/OwnedToolLookup");
        gatherer->_inventoryManager = player;
        gatherer->_playerHand = GameObject::Create("Hand", &player.transform());
        for (int i = 0; i < n; ++i) {
            auto& node = driver.Spawn("Tree", {static_cast<float>(i % 10), 0, static_cast<float>(i / 10)});
            nodes.push_back(&node.AddComponent<eng::BoxCollider>());
            auto& source = node.AddComponent<GatherableSource>();
            source.GatherableDefinition = tree;
        }
    });
    for (auto* node : nodes) gatherer->OnTriggerEnter(*node);
    driver.Step(2);
    for (auto _ : state) driver.Step();
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_Gathering)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
