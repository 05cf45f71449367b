#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>

#include "BenchDriver.h"
#include "engine/assets/Prefabs.h"
#include "engine/core/GameObject.h"
#include "game/combat/EnemyAgent.h"
#include "game/combat/HealthSystem.h"
#include "game/combat/Spawner.h"
#include "game/core/DATA.h"
#include "game/dream/LevelManager.h"

namespace {

// Budget: 2 ms of game logic per frame with a wave of 30, so a 30 fps phone keeps most of its
// 33 ms frame for drawing.
constexpr double kBudgetMilliseconds = 2;
constexpr float kRingRadius = 5;
constexpr int kUnbreakable = 1 << 28;

// A dream wave of N enemies fighting the player on the first map of "LevelScene", on its baked
// nav mesh; neither side can fall, so the fight lasts the whole measurement.
void BM_DreamWave(benchmark::State& state) {
    const int enemies = static_cast<int>(state.range(0));
    BenchDriver driver;
    driver.Spawn<DATA>("DATA");
    driver.LoadScene("LevelScene");
    driver.Step(2);
    auto* level = Nimbrel::LevelManager::Instance.get();
    if (!level || !level->currentPlayer || !Spawner::instance || level->enemyPrefabs.empty())
        return state.SkipWithError("LevelScene has no level, player, spawner or enemy templates");
    auto* hero = level->currentPlayer->GetComponent<HealthSystem>();
    hero->maxHealth = hero->health = kUnbreakable;
    const eng::Vector3 centre = level->currentPlayer->transform().position();
    for (int i = 0; i < enemies; ++i) {
        const float angle =
            2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(enemies);
        const eng::Vector3 at = centre + eng::Vector3(std::cos(angle), 0, std::sin(angle)) * kRingRadius;
        const std::string& prefab = level->enemyPrefabs[static_cast<size_t>(i) % level->enemyPrefabs.size()];
        eng::GameObject* enemy = eng::Instantiate(prefab, at);
        if (!enemy) return state.SkipWithError("an enemy template did not build");
        if (auto* brain = enemy->GetComponent<EnemyAgent>())
            brain->waitTime = std::numeric_limits<float>::infinity();
        Spawner::instance->EnemySpawned.emplace_back(enemy);
    }
    driver.Step();  // their health is set when they start
    for (const auto& enemy : Spawner::instance->EnemySpawned)
        if (auto* health = enemy ? enemy->GetComponent<HealthSystem>() : nullptr)
            health->maxHealth = health->health = kUnbreakable;
    driver.Advance(2);  // they have closed in and the blows are falling

    for (auto _ : state) driver.Step();
    state.counters["enemies"] = static_cast<double>(level->LiveEnemies());
    const eng::Vector3 heroAt = level->currentPlayer->transform().position();
    state.counters["close"] =
        static_cast<double>(std::ranges::count_if(Spawner::instance->EnemySpawned, [&](const auto& enemy) {
            return enemy && eng::Distance(enemy->transform().position(), heroAt) < 3;
        }));
    state.counters["budget_ms"] = kBudgetMilliseconds;
}
BENCHMARK(BM_DreamWave)->Arg(10)->Arg(30)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
