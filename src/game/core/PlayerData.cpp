#include "game/core/PlayerData.h"

#include <algorithm>

PlayerData PlayerData::CreateNew(int playerSeed) {
    PlayerData data;
    data.ID = "";
    data.playerSeed = playerSeed;
    data.dataVersion = "";
    data.level = 1;
    data.levelBaseCamp = 1;
    data.forgeMultiplier = 1;
    data.capacityHasilOlah = 20;
    data.rewardChosen = RewardChosen::none;
    return data;
}

std::optional<PlayerData> PlayerData::FromSaveText(std::string_view text, std::vector<std::string>& repairs) {
    // What an older file lacks takes a new game's value: a save from before the forge had slots
    // must not load with none.
    PlayerData data = CreateNew(0);
    if (!JsonReader::Read(text, data, repairs)) return std::nullopt;
    if (data.level == 0) data.level = 1;
    return data;
}

std::string PlayerData::ToSaveText() const {
    return JsonWriter::Write(*this);
}

WorkerData* PlayerData::FirstWorkerData(std::string_view workerName) {
    const auto found = std::ranges::find(workerDatas, workerName, &WorkerData::workerName);
    return found == workerDatas.end() ? nullptr : &*found;
}

WorkerData& PlayerData::FindWorkerData(std::string_view workerName) {
    if (WorkerData* worker = FirstWorkerData(workerName)) return *worker;
    return workerDatas.emplace_back(WorkerData{.workerName = std::string(workerName)});
}

void PlayerData::ModifyWorkerDataUnlock(std::string_view workerName, bool unlock) {
    if (WorkerData* worker = FirstWorkerData(workerName)) worker->unlockWorker = unlock;
}

void PlayerData::ModifyWorkerDataCoin(std::string_view workerName, int coin) {
    if (WorkerData* worker = FirstWorkerData(workerName)) worker->coinPayedWorker = coin;
}
