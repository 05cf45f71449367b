#include <benchmark/benchmark.h>

#include <string>

#include "BenchDriver.h"
#include "engine/io/Files.h"
#include "game/core/DATA.h"
#include "game/core/PlayerData.h"

namespace {

enum class Record { New, Large };

std::string Name(const char* kind, int i) {
    return kind + std::string(" ") + std::to_string(i);
}

// 1,000 entries across the record's lists, each list filled the way a long game fills it.
PlayerData LargeRecord() {
    PlayerData data = PlayerData::CreateNew(424242);
    data.username = "Bench Player";
    data.level = 18;
    data.playerWorld = 2;
    data.currency = {120000, 450000, 330000, 800, 2400, 1600, 75, 300, 225, 12, 40, 28};
    data.currentScene = "Gameplay 2";
    for (int i = 0; i < 50; ++i)
        data.requestData.push_back(
            {Name("Request", i),
             i % 3 == 0,
             {{"Brick", 10 + i, true}, {"Copper Ingot", 5 + i, true}, {"Gold Nugget", i, true}}});
    for (int i = 0; i < 100; ++i) data.storagesBaseCamp.push_back({Name("Material", i), 100 + i, false});
    for (int i = 0; i < 100; ++i) data.hasilOlah.push_back({Name("Product", i), 3 * i, true});
    for (int i = 0; i < 50; ++i)
        data.dailyDiskon.push_back(
            {Name("Deal", i), 100 * i, TypePrice::darkness, 5 + i, TypePrice::keys, i % 2 == 0, i % 3 == 0});
    for (int i = 0; i < 150; ++i)
        data.myAchivement.push_back({Name("Achievement", i), true, i % 2 == 0, i % 4 == 0, i % 3 == 0});
    for (int i = 0; i < 100; ++i) data.myShop.push_back({Name("Talent", i), i % 2 == 0, i % 10});
    for (int i = 0; i < 50; ++i) data.myWeapons.push_back({Name("Pickaxe", i), i == 0, i < 20, i == 0});
    for (int i = 0; i < 100; ++i) data.myRelic.push_back({Name("Relic", i), i % 2 == 0, i % 5 == 0});
    for (int i = 0; i < 150; ++i) data.mySkills.push_back({Name("Group", i / 10), Name("Skill", i), i % 6});
    for (int i = 0; i < 50; ++i) data.workerDatas.push_back({Name("Worker", i), i % 2 == 0, 250 * i});
    for (int i = 0; i < 100; ++i)
        data.progression.list.push_back({i, Name("Quest", i), i * 3, 100, 200, true, i % 2 == 0, i % 4 == 0});
    return data;
}

PlayerData RecordOf(Record kind) {
    return kind == Record::New ? PlayerData::CreateNew(424242) : LargeRecord();
}

// The record written whole to PlayerData.json in the driver's temporary data directory: the work
// of the save itself, without the waits for the disk to take the file.
void BM_SaveRecord(benchmark::State& state, Record kind) {
    BenchDriver driver;
    DATA& data = driver.Spawn<DATA>("DATA");
    data.playerData = RecordOf(kind);
    eng::Files::flushToDisk = false;
    for (auto _ : state) data.SaveData();
    eng::Files::flushToDisk = true;
    const auto saved = eng::Files::Read(DATA::SavePath());
    if (!saved) return state.SkipWithError("the record was not saved");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * saved->size()));
    state.counters["bytes"] = static_cast<double>(saved->size());
}
BENCHMARK_CAPTURE(BM_SaveRecord, new, Record::New)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SaveRecord, large, Record::Large)->Unit(benchmark::kMicrosecond);

// The same save as the game makes it, flushed to the disk before and after the rename: its time is
// the disk's.
void BM_SaveRecordDurable(benchmark::State& state, Record kind) {
    BenchDriver driver;
    DATA& data = driver.Spawn<DATA>("DATA");
    data.playerData = RecordOf(kind);
    for (auto _ : state) data.SaveData();
}
BENCHMARK_CAPTURE(BM_SaveRecordDurable, new, Record::New)->Unit(benchmark::kMicrosecond);

// The saved record read back from PlayerData.json and parsed member by member.
void BM_LoadRecord(benchmark::State& state, Record kind) {
    BenchDriver driver;
    DATA& data = driver.Spawn<DATA>("DATA");
    const PlayerData record = RecordOf(kind);
    data.playerData = record;
    data.SaveData();
    for (auto _ : state) data.LoadData();
    if (data.playerData != record) return state.SkipWithError("the loaded record differs from the saved one");
    const auto saved = eng::Files::Read(DATA::SavePath());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * (saved ? saved->size() : 0)));
}
BENCHMARK_CAPTURE(BM_LoadRecord, new, Record::New)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LoadRecord, large, Record::Large)->Unit(benchmark::kMicrosecond);

}  // namespace
