#pragma once
#include <string>

#include "game/core/JsonReader.h"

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

void to_json(nlohmann::ordered_json& json, const ProgressionStatus& status);
void ReadMembers(const JsonReader& in, ProgressionStatus& status);
