#include <benchmark/benchmark.h>

#include <cmath>
#include <iterator>
#include <memory>
#include <string>

#include "BenchDriver.h"
#include "engine/assets/Prefabs.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/tween/Tweens.h"
#include "game/combat/EnemyAgent.h"
#include "game/combat/HealthSystem.h"
#include "game/config/BaseCampUpgradeSO.h"
#include "game/core/DATA.h"
#include "game/home/BaseCampManager.h"
#include "game/home/HiredWorker.h"
#include "game/home/MaterialScript/HasilOlah.h"
#include "game/home/MaterialScript/OlahBahanManager.h"
#include "game/home/SoldierAgent.h"
#include "game/home/WorkerBuilding.h"
#include "game/home/WorkerManager.h"

namespace {

using eng::Vector3;

constexpr int kEnemies = 30;
constexpr int kCrew = 5;
constexpr int kHutWorkers = 5;
constexpr int kSoldiers = 3;
constexpr int kProducts = 10;
constexpr float kWalkRadius = 16;   // outside the camp, inside the field
constexpr float kWalkSpeed = 1.5f;  // units per second: the enemies and soldiers keep up
constexpr int kUnkillable = 1 << 30;
constexpr const char* kEnemyKinds[] = {"Wood", "Stone", "Copper", "Iron", "Gold"};

Vector3 OnWalk(float seconds) {
    const float angle = seconds * kWalkSpeed / kWalkRadius;
    return {std::cos(angle) * kWalkRadius, 0, std::sin(angle) * kWalkRadius};
}

// Camp level 2 buys the whole crew at once.
void HireCrew() {
    BaseCampManager& camp = *BaseCampManager::Instance;
    auto upgrades = std::make_shared<BaseCampUpgradeSO>(*camp.baseCampUpgradeSO);
    upgrades->baseCampUpgrade[1].upgradeType = BaseCampUpgrade::UpgradeType::AddWorker;
    upgrades->baseCampUpgrade[1].value = kCrew;
    camp.baseCampUpgradeSO = upgrades;
    DATA::d->playerData.levelBaseCamp = 2;
    WorkerManager::instance->SetTimer();
}

// Free workers of both huts, so every one of them gathers without a pool.
bool HireHutWorkers() {
    const char* huts[] = {"Hut Wood Worker Area 1", "Hut Mine Worker Area 1"};
    const char* templates[] = {"Hired Worker Wood", "Hired Worker Stone"};
    for (int i = 0; i < kHutWorkers; ++i) {
        eng::GameObject* hut = eng::GameObject::Find(huts[i % 2]);
        auto* building = hut ? hut->GetComponent<Nimbrel::WorkerBuilding>() : nullptr;
        if (!building) return false;
        building->maxStorage = kUnkillable;  // never full: the workers gather for the whole run
        const Vector3 at = hut->transform().position() + 2.0f * hut->transform().forward();
        eng::GameObject* copy =
            eng::Instantiate(templates[i % 2], at + Vector3(0, 0, 0.5f * static_cast<float>(i)));
        auto* worker = copy ? copy->GetComponent<Nimbrel::HiredWorker>() : nullptr;
        if (!worker) return false;
        worker->freeWorker = true;
        worker->SetWorkerBuilding(*building);
    }
    return true;
}

void DropProducts() {
    for (int i = 0; i < kProducts; ++i)
        if (eng::GameObject* product =
                eng::Instantiate("Product Brick", OlahBahanManager::Instance->GetRandomPositionInCylinder()))
            product->GetComponent<HasilOlah>()->hasilOlah = {"Brick", 1, true};
}

// "Gameplay 1" with 30 enemies chasing a player who walks round outside the camp, five of the
// camp's crew fetching products, five hut workers gathering and three soldiers escorting the
// player and striking the enemies; one frame at 1/60 s. Neither the player nor the enemies can
// die, so the chase and the strikes go on for the whole run.
void BM_BusyWorldWithCrew(benchmark::State& state) {
    BenchDriver driver;
    PlayerData& record = driver.Spawn<DATA>("DATA").playerData;
    record.myWeapons = {{"1_Pickaxe", true, true, true}};
    record.myShop = {{"Soldier", true, kSoldiers}};
    record.tutorialFinish = true;
    record.tutorialStage = 13;
    driver.LoadScene("Gameplay 1");
    driver.Step(2);
    eng::GameObject* player = eng::GameObject::FindWithTag("Player");
    if (!player || !WorkerManager::instance || !BaseCampManager::Instance || !OlahBahanManager::Instance)
        return state.SkipWithError("Gameplay 1 has no player, crew, camp or forge");
    auto* health = player->GetComponent<HealthSystem>();
    health->health = health->maxHealth = kUnkillable;
    float walked = 0;
    player->transform().SetPosition(OnWalk(walked));
    for (int i = 0; i < kEnemies; ++i) {
        const float angle = 6.2831855f * static_cast<float>(i) / kEnemies;
        const Vector3 at = OnWalk(0) + Vector3(std::cos(angle), 0, std::sin(angle)) * 6.0f;
        eng::GameObject* enemy =
            eng::Instantiate(std::string("Tarsk ") + kEnemyKinds[i % std::size(kEnemyKinds)], at);
        if (!enemy) return state.SkipWithError("no enemy template");
        enemy->GetComponent<EnemyAgent>()->sensRange = 2 * kWalkRadius + 10;  // it never loses the player
        auto* life = enemy->GetComponent<HealthSystem>();
        life->health = life->maxHealth = kUnkillable;
    }
    HireCrew();
    if (!HireHutWorkers()) return state.SkipWithError("no huts or hut worker templates");
    DropProducts();
    for (int frame = 0; frame < 300; ++frame) {  // everyone is under way
        walked += BenchDriver::kFrame;
        player->transform().SetPosition(OnWalk(walked));
        driver.Step();
    }

    for (auto _ : state) {
        walked += BenchDriver::kFrame;
        player->transform().SetPosition(OnWalk(walked));
        driver.Step();
    }
    state.counters["agents"] = static_cast<double>(eng::FindObjectsOfType<eng::NavMeshAgent>(true).size());
    state.counters["tweens"] = eng::Tweens::ActiveCount();
    state.counters["crew"] = static_cast<double>(WorkerManager::instance->currentWorker.size());
    state.counters["soldiers"] = static_cast<double>(eng::FindObjectsOfType<SoldierAgent>().size());
}
BENCHMARK(BM_BusyWorldWithCrew)->Unit(benchmark::kMicrosecond);

}  // namespace
