#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <string>

#include "BenchDriver.h"
#include "engine/core/Time.h"

namespace {

using Clock = std::chrono::steady_clock;

// Moves its own transform round a circle of radius 5, each object at its own phase.
class Circler : public eng::Component {
public:
    float phase = 0;

    void Update() override {
        t += eng::Time::deltaTime;
        transform().SetPosition(eng::Vector3(std::cos(t + phase), 0, std::sin(t + phase)) * 5.0f);
    }

private:
    float t = 0;
};

// Notes the time when the update pass reaches it; one is updated before the circlers, one after.
class UpdateMark : public eng::Component {
public:
    Clock::time_point reached;

    void Update() override { reached = Clock::now(); }
};

// N objects, each with a component that moves it every frame: the time of the update pass alone,
// from the first component updated to the last.
void BM_ComponentUpdate(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    BenchDriver driver;
    auto& first = driver.Spawn<UpdateMark>("First");
    for (int i = 0; i < count; ++i)
        driver.Spawn<Circler>("Circler " + std::to_string(i)).phase = static_cast<float>(i);
    auto& last = driver.Spawn<UpdateMark>("Last");
    driver.Step();  // the components start
    for (auto _ : state) {
        driver.Step();
        state.SetIterationTime(std::chrono::duration<double>(last.reached - first.reached).count());
    }
    state.counters["per object"] = benchmark::Counter(
        count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ComponentUpdate)->Arg(1000)->Arg(5000)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
