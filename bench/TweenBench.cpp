#include <benchmark/benchmark.h>

#include <string>

#include "BenchDriver.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

namespace {

// N objects, each with an endless yoyo tween: every other one moves, the rest scale.
void BM_Tweens(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    BenchDriver driver;
    for (int i = 0; i < count; ++i) {
        eng::Transform& object = driver
                                     .Spawn("Tweened " + std::to_string(i),
                                            {static_cast<float>(i % 100), 0, static_cast<float>(i / 100)})
                                     .transform();
        const float duration = 0.5f + static_cast<float>(i % 7) * 0.25f;
        auto tween = i % 2 == 0
                         ? eng::Tween::Move(object, object.position() + eng::Vector3(0, 2, 0), duration)
                         : eng::Tween::Scale(object, 1.5f, duration);
        tween.SetLoops(-1, eng::LoopType::Yoyo);
    }
    driver.Step();  // the tweens capture their start values
    for (auto _ : state) driver.Step();
    state.counters["tweens"] = eng::Tweens::ActiveCount();
}
BENCHMARK(BM_Tweens)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
