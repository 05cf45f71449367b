#include "game/core/WorkerData.h"

void to_json(nlohmann::ordered_json& json, const WorkerData& worker) {
    json = {
        {"workerName", worker.workerName},
        {"unlockWorker", worker.unlockWorker},
        {"coinPayedWorker", worker.coinPayedWorker},
    };
}

void ReadMembers(const JsonReader& in, WorkerData& worker) {
    in.Read("workerName", worker.workerName);
    in.Read("unlockWorker", worker.unlockWorker);
    in.Read("coinPayedWorker", worker.coinPayedWorker);
}
