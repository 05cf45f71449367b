#pragma once
#include <string>

#include "game/core/RecordMembers.h"

// Progress on one quest of the chain.
struct ProgressionStatus {
    int nomerUrut = 0;  // the quest's sequence number, its key
    std::string ID;
    int value = 0;
    int target = 0;
    int target1 = 0;
    bool isStarting = false;
    bool isActive = false;
    bool isClaim = false;  // reward taken

    bool operator==(const ProgressionStatus&) const = default;
};

template <class Io, Is<ProgressionStatus> Self>
void Members(Io& io, Self& status) {
    io("nomerUrut", status.nomerUrut);
    io("ID", status.ID);
    io("value", status.value);
    io("target", status.target);
    io("target1", status.target1);
    io("isStarting", status.isStarting);
    io("isActive", status.isActive);
    io("isClaim", status.isClaim);
}
