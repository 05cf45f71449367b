#include <benchmark/benchmark.h>

#include <optional>

#include "BenchDriver.h"
#include "engine/scene/SceneManager.h"

namespace {

bool InGameplay1() {
    return eng::SceneManager::GetActiveScene().name() == "Gameplay 1";
}

// A new game from the start of "_First" to the first frame of "Gameplay 1". The clock moves in
// tenths of a second through the logo sequence, so the frames of the boot scene cost little and
// the scene loads dominate. Each boot gets a fresh data directory and asset cache.
void BM_BootToPlayable(benchmark::State& state) {
    constexpr float kBootStep = 0.1f;
    std::optional<BenchDriver> driver;
    for (auto _ : state) {
        state.PauseTiming();
        driver.reset();
        driver.emplace();
        state.ResumeTiming();
        driver->LoadScene("_First");
        if (!driver->StepUntil(InGameplay1, 10, kBootStep))
            return state.SkipWithError("the boot never reached Gameplay 1");
        driver->Step();
    }
}
BENCHMARK(BM_BootToPlayable)->Unit(benchmark::kMillisecond);

}  // namespace
