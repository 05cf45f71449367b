#pragma once
#include "game/core/RecordMembers.h"

// Lifetime counters that the quest chain and the achievements read. There is no counter for
// meteorite.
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
    // What the achievements count. An older save without them loads them as 0.
    int damageTakenCount = 0;       // hit points the player lost
    int damageDealtCount = 0;       // hit points enemies lost
    int eliminateEnemiesCount = 0;  // enemies and goblins killed, in any scene
    int dieCount = 0;               // the player's deaths
    int completeMapCount = 0;       // dream maps finished
    int defeatBossCount = 0;        // dream bosses killed

    bool operator==(const LifetimeStats&) const = default;
};

template <class Io, Is<LifetimeStats> Self>
void Members(Io& io, Self& stats) {
    io("gatherWoodCount", stats.gatherWoodCount);
    io("gatherStoneCount", stats.gatherStoneCount);
    io("gatherCopperCount", stats.gatherCopperCount);
    io("gatherIronCount", stats.gatherIronCount);
    io("gatherGoldCount", stats.gatherGoldCount);
    io("gatherTitaniumCount", stats.gatherTitaniumCount);
    io("gatherDiamondCount", stats.gatherDiamondCount);
    io("gatherCoralCount", stats.gatherCoralCount);
    io("gatherObsidianCount", stats.gatherObsidianCount);
    io("completeRequestCount", stats.completeRequestCount);
    io("killEnemiesCount", stats.killEnemiesCount);
    io("produceStoneCount", stats.produceStoneCount);
    io("produceCopperCount", stats.produceCopperCount);
    io("produceIronCount", stats.produceIronCount);
    io("produceGoldCount", stats.produceGoldCount);
    io("produceTitaniumCount", stats.produceTitaniumCount);
    io("produceDiamondCount", stats.produceDiamondCount);
    io("produceCoralCount", stats.produceCoralCount);
    io("produceObsidianCount", stats.produceObsidianCount);
    io("buildWoodWorker", stats.buildWoodWorker);
    io("buildMiningWorker", stats.buildMiningWorker);
    io("damageTakenCount", stats.damageTakenCount);
    io("damageDealtCount", stats.damageDealtCount);
    io("eliminateEnemiesCount", stats.eliminateEnemiesCount);
    io("dieCount", stats.dieCount);
    io("completeMapCount", stats.completeMapCount);
    io("defeatBossCount", stats.defeatBossCount);
}
