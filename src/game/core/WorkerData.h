#pragma once
#include <string>

#include "game/core/RecordMembers.h"

// One worker hut, keyed by its worker's name.
struct WorkerData {
    std::string workerName;
    bool unlockWorker = false;
    int coinPayedWorker = 0;  // coins paid toward it so far

    bool operator==(const WorkerData&) const = default;
};

template <class Io, Is<WorkerData> Self>
void Members(Io& io, Self& worker) {
    io("workerName", worker.workerName);
    io("unlockWorker", worker.unlockWorker);
    io("coinPayedWorker", worker.coinPayedWorker);
}
