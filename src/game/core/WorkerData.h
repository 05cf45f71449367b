#pragma once
#include <string>

#include "game/core/JsonReader.h"

// One worker hut, keyed by its worker's name.
struct WorkerData {
    std::string workerName;
    bool unlockWorker = false;
    int coinPayedWorker = 0;  // coins paid toward it so far

    bool operator==(const WorkerData&) const = default;
};

void to_json(nlohmann::ordered_json& json, const WorkerData& worker);
void ReadMembers(const JsonReader& in, WorkerData& worker);
