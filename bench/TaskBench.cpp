#include <benchmark/benchmark.h>

#include "BenchDriver.h"
#include "engine/async/Awaiters.h"
#include "engine/async/Scheduler.h"
#include "engine/core/Application.h"

namespace {

eng::Task WaitInALoop(int milliseconds, long& resumes) {
    while (true) {
        co_await eng::Delay(milliseconds);
        ++resumes;
    }
}

// N tasks waiting on delays of 10 to 300 ms, so a frame resumes a few of them and keeps the rest waiting.
void BM_TaskDelays(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    long resumes = 0;
    BenchDriver driver;
    for (int i = 0; i < count; ++i) eng::Tasks::Run(WaitInALoop((i % 30 + 1) * 10, resumes));
    for (auto _ : state) driver.Step();
    state.counters["tasks"] = static_cast<double>(driver.app().scheduler().RunningCount());
    state.counters["resumes/frame"] =
        benchmark::Counter(static_cast<double>(resumes), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TaskDelays)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
