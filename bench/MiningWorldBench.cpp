#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "BenchDriver.h"
#include "engine/assets/Prefabs.h"
#include "engine/async/Awaiters.h"
#include "engine/async/Scheduler.h"
#include "engine/core/Application.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/Navigation.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "game/combat/EnemyAgent.h"
#include "game/combat/GoblinSpawner.h"
#include "game/combat/HealthSystem.h"
#include "game/combat/RES.h"
#include "game/core/DATA.h"
#include "game/home/BagSystem.h"
#include "game/home/MaterialScript/HasilOlah.h"
#include "game/home/MaterialScript/MaterialBase.h"
#include "game/home/MaterialScript/MaterialController.h"
#include "game/home/MaterialScript/MaterialFactory.h"
#include "game/home/MaterialScript/OlahBahanManager.h"

namespace {

using eng::Vector3;

constexpr int kProducts = 20;
constexpr int kTweenedObjects = 150;  // two tweens each
constexpr int kTasks = 100;
// Extra nodes stand on a grid; the player stands in the middle of one cell, within the
// pickaxe's reach of its four corners, so there is always a node to mine while others regrow.
constexpr float kSpacing = 2;
constexpr float kClearance = 1.5f;  // from the nodes the field laid out
constexpr int kGridReach = 40;      // cells each way from the origin

float FlatDistance(Vector3 a, Vector3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// Grid points by distance from the origin.
std::vector<Vector3> GridSpots(float offset) {
    std::vector<Vector3> spots;
    for (int i = -kGridReach; i <= kGridReach; ++i)
        for (int j = -kGridReach; j <= kGridReach; ++j)
            spots.push_back({(static_cast<float>(i) + offset) * kSpacing, 0,
                             (static_cast<float>(j) + offset) * kSpacing});
    std::ranges::stable_sort(spots, {}, [](Vector3 p) { return std::hypot(p.x, p.z); });
    return spots;
}

class NodeGrid {
public:
    explicit NodeGrid(const MaterialController& field) : field(field) {
        for (const MaterialBase* node : eng::FindObjectsOfType<MaterialBase>())
            taken.push_back(node->transform().position());
    }

    // The centre of the cell nearest the origin whose corners and centre are all free.
    Vector3 PlayerSpot() const {
        for (Vector3 centre : GridSpots(0.5f))
            if (Free(centre) && std::ranges::all_of(Corners(centre), [&](Vector3 c) { return Free(c); }))
                return centre;
        return Vector3(0);
    }

    // Places nodes at the player's cell corners first, then outward, until there are `total`.
    void FillTo(int total, Vector3 player) {
        std::vector<Vector3> spots;
        std::ranges::copy(Corners(player), std::back_inserter(spots));
        std::ranges::copy(GridSpots(0), std::back_inserter(spots));
        size_t next = 0;
        for (Vector3 spot : spots) {
            if (static_cast<int>(taken.size()) >= total) return;
            if (!Free(spot) || FlatDistance(spot, player) < 1) continue;
            // Stone around the player, every material of the world farther out.
            const auto& material = FlatDistance(spot, player) < kSpacing
                                       ? field.stoneSO
                                       : field.materialSOs[next++ % field.materialSOs.size()];
            Place(material, spot);
        }
    }

    int Count() const { return static_cast<int>(taken.size()); }

private:
    static std::array<Vector3, 4> Corners(Vector3 centre) {
        const float h = kSpacing / 2;
        return {centre + Vector3(-h, 0, -h), centre + Vector3(h, 0, -h), centre + Vector3(-h, 0, h),
                centre + Vector3(h, 0, h)};
    }

    bool Free(Vector3 spot) const {
        return !field.IsOnCircleArea(spot) &&
               std::ranges::none_of(taken, [&](Vector3 t) { return FlatDistance(t, spot) < kClearance; });
    }

    // As the field places its own nodes: a copy of the world's template, listed as hittable and
    // parented under its kind's root.
    void Place(const std::shared_ptr<MaterialSO>& material, Vector3 spot) {
        eng::Transform* node = MaterialFactory::SummonMaterial(material);
        if (!node) return;
        RES::EnemyList()->Add(&node->gameObject());
        node->SetPosition(spot);
        if (eng::GameObject* root = field.RootOf(material->materialType)) node->SetParent(&root->transform());
        taken.push_back(spot);
    }

    const MaterialController& field;
    std::vector<Vector3> taken;
};

eng::Task Tick(int milliseconds, long& ticks) {
    while (true) {
        co_await eng::Delay(milliseconds);
        ++ticks;
    }
}

// Forged products lying in the camp where the forge drops them.
void DropProducts(int count = kProducts) {
    for (int i = 0; i < count; ++i) {
        const Vector3 spot = OlahBahanManager::Instance
                                 ? OlahBahanManager::Instance->GetRandomPositionInCylinder()
                                 : Vector3(static_cast<float>(i), 0, 2);
        if (eng::GameObject* product = eng::Instantiate("Product Brick", spot))
            product->GetComponent<HasilOlah>()->hasilOlah = {"Brick", 1, true};
    }
}

// Objects bobbing and pulsing for ever, beside the camp.
void StartTweens(BenchDriver& driver) {
    for (int i = 0; i < kTweenedObjects; ++i) {
        eng::Transform& object =
            driver.Spawn("Bobber " + std::to_string(i), {-6 + 0.1f * static_cast<float>(i), 1, -6})
                .transform();
        const float duration = 0.4f + 0.01f * static_cast<float>(i);
        eng::Tween::LocalMoveY(object, 2, duration).SetLoops(-1, eng::LoopType::Yoyo);
        eng::Tween::Scale(object, 1.3f, duration * 1.5f).SetLoops(-1, eng::LoopType::Yoyo);
    }
}

// "Gameplay 1" with N material nodes, the player mining a rock among them, forged products
// lying in the camp, tweens playing and tasks waiting on short delays; one frame at 1/60 s,
// fixed steps included.
void BM_BusyMiningWorld(benchmark::State& state) {
    const int nodes = static_cast<int>(state.range(0));
    long ticks = 0;
    BenchDriver driver;
    driver.Spawn<DATA>("DATA").playerData.myWeapons = {{"1_Pickaxe", true, true, true}};
    driver.LoadScene("Gameplay 1");
    driver.Step(2);
    eng::GameObject* player = eng::GameObject::FindWithTag("Player");
    if (!player || !MaterialController::Instance || !BagSystem::Instance)
        return state.SkipWithError("Gameplay 1 has no player or material field");
    RES::PlayerData()->capacityBag = 1 << 30;  // the bag never fills, so the attack loop never stops

    NodeGrid grid(*MaterialController::Instance);
    const Vector3 spot = grid.PlayerSpot();
    grid.FillTo(nodes, spot);
    player->transform().SetPosition(spot);
    DropProducts();
    StartTweens(driver);
    for (int i = 0; i < kTasks; ++i) eng::Tasks::Run(Tick(10 + 5 * (i % 10), ticks));
    driver.Advance(2);  // the combo is under way and the first pieces fly

    const int carriedBefore = BagSystem::Instance->GetAmountAllItem();
    for (auto _ : state) driver.Step();
    state.counters["nodes"] = grid.Count();
    state.counters["tweens"] = eng::Tweens::ActiveCount();
    state.counters["tasks"] = static_cast<double>(driver.app().scheduler().RunningCount());
    state.counters["mined/s"] =
        benchmark::Counter(static_cast<double>(BagSystem::Instance->GetAmountAllItem() - carriedBefore) * 60,
                           benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BusyMiningWorld)->Arg(50)->Arg(100)->Arg(200)->Arg(400)->Arg(800)->Unit(benchmark::kMicrosecond);

constexpr int kBusyNodes = 200;
constexpr float kWalkRadius = 16;   // outside the camp, inside the field
constexpr float kWalkSpeed = 1.5f;  // units per second: the enemies keep up
constexpr int kUnkillable = 1 << 30;
constexpr const char* kEnemyKinds[] = {"Wood", "Stone", "Copper", "Iron", "Gold"};
constexpr int kGoblinsPerWave = 3;

// A wave of goblins, with a product for each to take, whenever none is out.
void KeepGoblinsOut() {
    GoblinSpawner& goblins = *GoblinSpawner::instance;
    if (!goblins.goblinList.empty()) return;
    DropProducts(kGoblinsPerWave);
    goblins.StartTask(goblins.SpawnMultipleGoblin(kGoblinsPerWave));
}

// Where the walking player is `seconds` into its round outside the camp.
Vector3 OnWalk(float seconds) {
    const float angle = seconds * kWalkSpeed / kWalkRadius;
    return {std::cos(angle) * kWalkRadius, 0, std::sin(angle) * kWalkRadius};
}

// The busy "Gameplay 1" of 200 nodes with N enemies of the world's kinds chasing a player who
// walks round outside the camp, and goblins out for the products lying there; one frame at 1/60 s.
// Neither side can die, so every enemy chases, aims and attacks for the whole run.
void BM_BusyWorldWithEnemies(benchmark::State& state) {
    const int enemies = static_cast<int>(state.range(0));
    BenchDriver driver;
    driver.Spawn<DATA>("DATA").playerData.myWeapons = {{"1_Pickaxe", true, true, true}};
    driver.LoadScene("Gameplay 1");
    driver.Step(2);
    eng::GameObject* player = eng::GameObject::FindWithTag("Player");
    if (!player || !MaterialController::Instance || !GoblinSpawner::instance)
        return state.SkipWithError("Gameplay 1 has no player, material field or goblin spawner");
    NodeGrid grid(*MaterialController::Instance);
    grid.FillTo(kBusyNodes, grid.PlayerSpot());
    auto* health = player->GetComponent<HealthSystem>();
    health->health = health->maxHealth = kUnkillable;
    float walked = 0;
    player->transform().SetPosition(OnWalk(walked));
    for (int i = 0; i < enemies; ++i) {
        const float angle = 6.2831855f * static_cast<float>(i) / static_cast<float>(enemies);
        const Vector3 at = OnWalk(0) + Vector3(std::cos(angle), 0, std::sin(angle)) * 6.0f;
        const std::string kind = kEnemyKinds[static_cast<size_t>(i) % std::size(kEnemyKinds)];
        eng::GameObject* enemy = eng::Instantiate("Tarsk " + kind, at);
        if (!enemy) return state.SkipWithError("no enemy template");
        auto* brain = enemy->GetComponent<EnemyAgent>();
        brain->sensRange = 2 * kWalkRadius + 10;  // it never loses the player
        auto* life = enemy->GetComponent<HealthSystem>();
        life->health = life->maxHealth = kUnkillable;
    }
    DropProducts();
    for (int frame = 0; frame < 300; ++frame) {  // the chase is under way, every goblin out
        KeepGoblinsOut();
        walked += BenchDriver::kFrame;
        player->transform().SetPosition(OnWalk(walked));
        driver.Step();
    }

    const long plansBefore = driver.app().navigation().pathPlans();
    for (auto _ : state) {
        KeepGoblinsOut();
        walked += BenchDriver::kFrame;
        player->transform().SetPosition(OnWalk(walked));
        driver.Step();
    }
    state.counters["agents"] = static_cast<double>(eng::FindObjectsOfType<eng::NavMeshAgent>(true).size());
    state.counters["walking"] = static_cast<double>(driver.app().navigation().agentCount());
    state.counters["plans/frame"] =
        benchmark::Counter(static_cast<double>(driver.app().navigation().pathPlans() - plansBefore),
                           benchmark::Counter::kAvgIterations);
    state.counters["goblins"] = static_cast<double>(GoblinSpawner::instance->goblinList.size());
}
BENCHMARK(BM_BusyWorldWithEnemies)->Arg(10)->Arg(30)->Arg(60)->Unit(benchmark::kMicrosecond);

// The nav mesh of "Gameplay 1" baked again from its ground, camp building and forge.
void BM_BakeMiningWorldNavMesh(benchmark::State& state) {
    BenchDriver driver;
    driver.Spawn<DATA>("DATA");
    driver.LoadScene("Gameplay 1");
    driver.Step(2);
    auto* surface = eng::FindObjectOfType<eng::NavMeshSurface>();
    if (!surface) return state.SkipWithError("Gameplay 1 has no nav mesh");
    for (auto _ : state) surface->Bake();
}
BENCHMARK(BM_BakeMiningWorldNavMesh)->Unit(benchmark::kMillisecond);

}  // namespace
