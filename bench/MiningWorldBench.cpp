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
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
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
void DropProducts() {
    for (int i = 0; i < kProducts; ++i) {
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

}  // namespace
