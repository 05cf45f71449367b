#pragma once
#include <vector>

#include "game/core/JsonReader.h"
#include "game/core/ProgressionStatus.h"

// The player's progress through the quest chain.
struct ProgressionPlayer {
    std::vector<ProgressionStatus> list;

    bool operator==(const ProgressionPlayer&) const = default;
};

void to_json(nlohmann::ordered_json& json, const ProgressionPlayer& progression);
void ReadMembers(const JsonReader& in, ProgressionPlayer& progression);
