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
    const auto json = nlohmann::ordered_json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    // What an older file lacks takes a new game's value: a save from before the forge had slots
    // must not load with none.
    PlayerData data = CreateNew(0);
    ReadMembers(JsonReader(json, repairs), data);
    if (data.level == 0) data.level = 1;
    return data;
}

std::string PlayerData::ToSaveText() const {
    return nlohmann::ordered_json(*this).dump();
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

void to_json(nlohmann::ordered_json& json, const PlayerData& data) {
    json = {
        {"ID", data.ID},
        {"playerSeed", data.playerSeed},
        {"dataVersion", data.dataVersion},
        {"username", data.username},
        {"exp", data.exp},
        {"level", data.level},
        {"levelBaseCamp", data.levelBaseCamp},
        {"forgeMultiplier", data.forgeMultiplier},
        {"currentHasilOlah", data.currentHasilOlah},
        {"capacityHasilOlah", data.capacityHasilOlah},
        {"howMuchUnlockTalent", data.howMuchUnlockTalent},
        {"setupDiscount", data.setupDiscount},
        {"rewardChosen", data.rewardChosen},
        {"playerMap", data.playerMap},
        {"playerWorld", data.playerWorld},
        {"difficulty", data.difficulty},
        {"totalUnlockTalent", data.totalUnlockTalent},
        {"isDead", data.isDead},
        {"unlockedNewMap", data.unlockedNewMap},
        {"unlockedNewDifficulty", data.unlockedNewDifficulty},
        {"currentScene", data.currentScene},
        {"tutorialFinish", data.tutorialFinish},
        {"tutorialStage", data.tutorialStage},
        {"currency", data.currency},
        {"lifetimeStats", data.lifetimeStats},
        {"progression", data.progression},
        {"requestData", data.requestData},
        {"storagesBaseCamp", data.storagesBaseCamp},
        {"hasilOlah", data.hasilOlah},
        {"dailyDiskon", data.dailyDiskon},
        {"myAchivement", data.myAchivement},
        {"myShop", data.myShop},
        {"myWeapons", data.myWeapons},
        {"myRelic", data.myRelic},
        {"mySkills", data.mySkills},
        {"workerDatas", data.workerDatas},
    };
}

void ReadMembers(const JsonReader& in, PlayerData& data) {
    in.Read("ID", data.ID);
    in.Read("playerSeed", data.playerSeed);
    in.Read("dataVersion", data.dataVersion);
    in.Read("username", data.username);
    in.Read("exp", data.exp);
    in.Read("level", data.level);
    in.Read("levelBaseCamp", data.levelBaseCamp);
    in.Read("forgeMultiplier", data.forgeMultiplier);
    in.Read("currentHasilOlah", data.currentHasilOlah);
    in.Read("capacityHasilOlah", data.capacityHasilOlah);
    in.Read("howMuchUnlockTalent", data.howMuchUnlockTalent);
    in.Read("setupDiscount", data.setupDiscount);
    in.Read("rewardChosen", data.rewardChosen);
    in.Read("playerMap", data.playerMap);
    in.Read("playerWorld", data.playerWorld);
    in.Read("difficulty", data.difficulty);
    in.Read("totalUnlockTalent", data.totalUnlockTalent);
    in.Read("isDead", data.isDead);
    in.Read("unlockedNewMap", data.unlockedNewMap);
    in.Read("unlockedNewDifficulty", data.unlockedNewDifficulty);
    in.Read("currentScene", data.currentScene);
    in.Read("tutorialFinish", data.tutorialFinish);
    in.Read("tutorialStage", data.tutorialStage);
    in.Read("currency", data.currency);
    in.Read("lifetimeStats", data.lifetimeStats);
    in.Read("progression", data.progression);
    in.Read("requestData", data.requestData);
    in.Read("storagesBaseCamp", data.storagesBaseCamp);
    in.Read("hasilOlah", data.hasilOlah);
    in.Read("dailyDiskon", data.dailyDiskon);
    in.Read("myAchivement", data.myAchivement);
    in.Read("myShop", data.myShop);
    in.Read("myWeapons", data.myWeapons);
    in.Read("myRelic", data.myRelic);
    in.Read("mySkills", data.mySkills);
    in.Read("workerDatas", data.workerDatas);
}
