#pragma once
#include <vector>

#include "game/core/ProgressionStatus.h"
#include "game/core/RecordMembers.h"

// The player's progress through the quest chain.
struct ProgressionPlayer {
    std::vector<ProgressionStatus> list;

    bool operator==(const ProgressionPlayer&) const = default;
};

template <class Io, Is<ProgressionPlayer> Self>
void Members(Io& io, Self& progression) {
    io("list", progression.list);
}
