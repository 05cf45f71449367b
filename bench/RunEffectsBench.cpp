#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchDriver.h"
#include "engine/assets/Resources.h"
#include "game/combat/RES.h"
#include "game/config/SkillSO.h"
#include "game/core/DATA.h"

namespace {

// Budget: a rebuild runs at every pickup and level start; 1000 picks stay under a tenth of a
// 33 ms frame.
constexpr double kBudgetMicroseconds = 3300;

// The stat sheet rebuilt in a dream level with N picked skills, every option of every skill in
// turn, and a relic equipped.
void BM_LoadStatsWithPicks(benchmark::State& state) {
    const int picks = static_cast<int>(state.range(0));
    BenchDriver driver;
    driver.Spawn<DATA>("DATA");
    driver.LoadScene("LevelScene");
    driver.Step();
    if (!DATA::d) return state.SkipWithError("no record");
    std::vector<MySkill> options;
    for (const auto& skill : eng::Resources::LoadAll<SkillSO>("Skill"))
        for (const SkillOption& option : skill->skillOptions)
            options.push_back({skill->name, option.nama, 1});
    if (options.empty()) return state.SkipWithError("no skills under Skill/");
    PlayerData& record = DATA::d->playerData;
    record.mySkills.clear();
    for (int i = 0; i < picks; ++i)
        record.mySkills.push_back(options[static_cast<size_t>(i) % options.size()]);
    record.myRelic = {{"Hawk Eye", true, true}};
    auto sheet = RES::PlayerData();

    for (auto _ : state) {
        sheet->LoadStats();
        benchmark::DoNotOptimize(sheet->criticalChance);
    }
    state.counters["budget_us"] = kBudgetMicroseconds;
}
BENCHMARK(BM_LoadStatsWithPicks)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
