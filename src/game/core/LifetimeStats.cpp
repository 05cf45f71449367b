#include "game/core/LifetimeStats.h"

void to_json(nlohmann::ordered_json& json, const LifetimeStats& stats) {
    json = {
        {"gatherWoodCount", stats.gatherWoodCount},
        {"gatherStoneCount", stats.gatherStoneCount},
        {"gatherCopperCount", stats.gatherCopperCount},
        {"gatherIronCount", stats.gatherIronCount},
        {"gatherGoldCount", stats.gatherGoldCount},
        {"gatherTitaniumCount", stats.gatherTitaniumCount},
        {"gatherDiamondCount", stats.gatherDiamondCount},
        {"gatherCoralCount", stats.gatherCoralCount},
        {"gatherObsidianCount", stats.gatherObsidianCount},
        {"completeRequestCount", stats.completeRequestCount},
        {"killEnemiesCount", stats.killEnemiesCount},
        {"produceStoneCount", stats.produceStoneCount},
        {"produceCopperCount", stats.produceCopperCount},
        {"produceIronCount", stats.produceIronCount},
        {"produceGoldCount", stats.produceGoldCount},
        {"produceTitaniumCount", stats.produceTitaniumCount},
        {"produceDiamondCount", stats.produceDiamondCount},
        {"produceCoralCount", stats.produceCoralCount},
        {"produceObsidianCount", stats.produceObsidianCount},
        {"buildWoodWorker", stats.buildWoodWorker},
        {"buildMiningWorker", stats.buildMiningWorker},
    };
}

void ReadMembers(const JsonReader& in, LifetimeStats& stats) {
    in.Read("gatherWoodCount", stats.gatherWoodCount);
    in.Read("gatherStoneCount", stats.gatherStoneCount);
    in.Read("gatherCopperCount", stats.gatherCopperCount);
    in.Read("gatherIronCount", stats.gatherIronCount);
    in.Read("gatherGoldCount", stats.gatherGoldCount);
    in.Read("gatherTitaniumCount", stats.gatherTitaniumCount);
    in.Read("gatherDiamondCount", stats.gatherDiamondCount);
    in.Read("gatherCoralCount", stats.gatherCoralCount);
    in.Read("gatherObsidianCount", stats.gatherObsidianCount);
    in.Read("completeRequestCount", stats.completeRequestCount);
    in.Read("killEnemiesCount", stats.killEnemiesCount);
    in.Read("produceStoneCount", stats.produceStoneCount);
    in.Read("produceCopperCount", stats.produceCopperCount);
    in.Read("produceIronCount", stats.produceIronCount);
    in.Read("produceGoldCount", stats.produceGoldCount);
    in.Read("produceTitaniumCount", stats.produceTitaniumCount);
    in.Read("produceDiamondCount", stats.produceDiamondCount);
    in.Read("produceCoralCount", stats.produceCoralCount);
    in.Read("produceObsidianCount", stats.produceObsidianCount);
    in.Read("buildWoodWorker", stats.buildWoodWorker);
    in.Read("buildMiningWorker", stats.buildMiningWorker);
}
