#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "BenchDriver.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "game/TolvaneEngine/Scripts/Data/IntVariable.h"
#include "game/TolvaneEngine/Scripts/Data/SaveManager.h"
#include "game/TolvaneEngine/Scripts/Data/UniqueIntListVariable.h"
#include "game/TolvaneEngine/Scripts/Inventory/InventoryManager.h"
#include "game/TolvaneEngine/Scripts/Pools/PickablePool.h"

using TolvaneEngine::Pickable;

namespace {

// Takes N items from a warm pool and puts them all back; the time is per take or put-back.
void BM_PoolTakeRelease(benchmark::State& state) {
    BenchDriver driver;
    const int n = static_cast<int>(state.range(0));
    auto pool = eng::Resources::Load<TolvaneEngine::PickablePool>("Tolvane/Pools/LogPool");
    pool->MaxSize = n;
    std::vector<Pickable*> taken;
    taken.reserve(static_cast<size_t>(n));
    auto round = [&] {
        for (int i = 0; i < n; ++i) taken.push_back(pool->TakeFromPool());
        for (Pickable* p : taken) pool->PutBackToPool(*p);
        taken.clear();
    };
    round();
    for (auto _ : state) round();
    state.SetItemsProcessed(state.iterations() * 2 * n);
}
BENCHMARK(BM_PoolTakeRelease)->Arg(1000)->Arg(10000);

// Adds N items to a carrier's stack, then takes the lowest until it is empty (each take slides
// the rest down a slot), then steps one frame.
void BM_InventoryStack(benchmark::State& state) {
    BenchDriver driver;
    const int n = static_cast<int>(state.range(0));
    auto pool = eng::Resources::Load<TolvaneEngine::PickablePool>("Tolvane/Pools/LogPool");
    pool->MaxSize = n;
    TolvaneEngine::InventoryManager* manager = nullptr;
    driver.Build([&] {
        auto& carrier = driver.Spawn("Carrier");
        auto& point = eng::GameObject::Create("StackingPoint", &carrier.transform());
        manager = &carrier.AddComponent<TolvaneEngine::InventoryManager>();
        manager->_inventoryVisible.StackingPoint = point;
        manager->_inventoryVisible._rowColumnHeight = {2, 2, n, 0.3f, 0.5f};
    });
    auto& stack = manager->_inventoryVisible;
    for (auto _ : state) {
        for (int i = 0; i < n; ++i) manager->AddPickable(*pool->TakeFromPool());
        while (!stack.IsEmpty()) {
            Pickable* lowest = stack.Pickables.front().get();
            stack.TakePickable(*lowest);
            pool->PutBackToPool(*lowest);
        }
        driver.Step();  // the frame that retires the killed tweens
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_InventoryStack)->Arg(10)->Arg(100);

// A save manager over N int variables and one list of 1,000 ints.
struct GameData {
    std::vector<std::shared_ptr<TolvaneEngine::IntVariable>> ints;
    std::shared_ptr<TolvaneEngine::UniqueIntListVariable> list =
        std::make_shared<TolvaneEngine::UniqueIntListVariable>();
    TolvaneEngine::SaveManager manager;

    explicit GameData(int n) {
        for (int i = 0; i < n; ++i) {
            auto v = std::make_shared<TolvaneEngine::IntVariable>();
            v->_guid = "variable-" + std::to_string(i);
            v->_runtimeValue = i * 37;
            ints.push_back(v);
            manager._saveables.push_back(v);
        }
        list->_guid = "list";
        for (int i = 0; i < 1000; ++i) list->_runtimeValue.push_back(i * 3);
        manager._saveables.push_back(list);
        manager.OnLoaded();
    }
};

void BM_SaveGameData(benchmark::State& state) {
    BenchDriver driver;
    GameData data(static_cast<int>(state.range(0)));
    for (auto _ : state) data.manager.SaveAll();
}
BENCHMARK(BM_SaveGameData)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_LoadGameData(benchmark::State& state) {
    BenchDriver driver;
    GameData data(static_cast<int>(state.range(0)));
    data.manager.SaveAll();
    for (auto _ : state) data.manager.RestoreAll();
}
BENCHMARK(BM_LoadGameData)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
