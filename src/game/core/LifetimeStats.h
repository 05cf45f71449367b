#pragma once
#include "game/core/JsonReader.h"

// Lifetime counters that the quest chain reads. There is no counter for meteorite.
struct LifetimeStats {
    // Material picked up into the bag, by kind.
    int gatherWoodCount = 0;
    int gatherStoneCount = 0;
    int gatherCopperCount = 0;
    int gatherIronCount = 0;
    int gatherGoldCount = 0;
    int gatherTitaniumCount = 0;
    int gatherDiamondCount = 0;
    int gatherCoralCount = 0;
    int gatherObsidianCount = 0;
    int completeRequestCount = 0;
    int killEnemiesCount = 0;
    // Products collected, by the raw material they are made from.
    int produceStoneCount = 0;
    int produceCopperCount = 0;
    int produceIronCount = 0;
    int produceGoldCount = 0;
    int produceTitaniumCount = 0;
    int produceDiamondCount = 0;
    int produceCoralCount = 0;
    int produceObsidianCount = 0;
    bool buildWoodWorker = false;
    bool buildMiningWorker = false;

    bool operator==(const LifetimeStats&) const = default;
};

void to_json(nlohmann::ordered_json& json, const LifetimeStats& stats);
void ReadMembers(const JsonReader& in, LifetimeStats& stats);
