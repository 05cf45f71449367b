#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "BenchDriver.h"
#include "game/core/DATA.h"
#include "game/dream/RelicManager.h"

namespace {

using Clock = std::chrono::steady_clock;

// The relic list rebuilt with N definitions, half of them owned: the time of one Init call, the
// rows it replaces going at the end of the frame that follows, outside the measurement.
void BM_RelicListInit(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    BenchDriver driver;
    PlayerData& record = driver.Spawn<DATA>("DATA").playerData;
    auto& relics = driver.Spawn<Nimbrel::RelicManager>("RelicPanel");
    relics.relicPrefabs = "RelicRow";
    relics.content = &driver.Spawn("Content");
    driver.Step();  // the manager starts on the authored definitions
    relics.relicSOs.clear();
    for (int i = 0; i < count; ++i) {
        auto relic = std::make_shared<RelicSO>();
        relic->name = relic->nama = "Relic " + std::to_string(i);
        relic->icon = "Relic Ember Fang";
        relics.relicSOs.push_back(relic);
        record.myRelic.push_back({relic->name, i % 2 == 0, i == 0});
    }
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        relics.Init();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        driver.Step();
    }
}
BENCHMARK(BM_RelicListInit)->Arg(6)->Arg(200)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
