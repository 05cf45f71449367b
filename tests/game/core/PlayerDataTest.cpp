#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/MyRequestData.h"
#include "game/core/PlayerData.h"

using nlohmann::ordered_json;

namespace {

// A record with a distinct value in every field and at least one entry in every list.
PlayerData SampleRecord() {
    PlayerData data;
    data.ID = "player-7";
    data.playerSeed = 424242;
    data.dataVersion = "0.3";
    data.username = "Ayu";
    data.exp = 35;
    data.level = 4;
    data.levelBaseCamp = 3;
    data.forgeMultiplier = 2;
    data.currentHasilOlah = 6;
    data.capacityHasilOlah = 25;
    data.howMuchUnlockTalent = 8;
    data.setupDiscount = true;
    data.rewardChosen = RewardChosen::courage;
    data.playerMap = 9;
    data.playerWorld = 2;
    data.difficulty = 11;
    data.totalUnlockTalent = 12;
    data.isDead = true;
    data.unlockedNewMap = false;
    data.unlockedNewDifficulty = true;
    data.currentScene = "Gameplay 2";
    data.tutorialFinish = true;
    data.tutorialStage = 13;
    data.currency = {101, 102, -103, 104, 105, -106, 107, 108, -109, 110, 111, -112};
    data.lifetimeStats = {201, 202, 203, 204, 205, 206, 207, 208, 209,  210,  211,
                          212, 213, 214, 215, 216, 217, 218, 219, true, false};
    data.progression.list = {{1, "Quest A", 3, 10, 4, true, false, true}, {2, "Quest B", 0, 5, 0}};
    data.requestData = {{"Request 1", true, {{"Brick", 4, true}, {"Wood", 9, false}}},
                        {"Request 2", false, {}}};
    data.storagesBaseCamp = {{"Stone", 14, false}, {"Copper", 15, false}};
    data.hasilOlah = {{"Iron Ingot", 16, true}};
    data.dailyDiskon = {{"deal-1", 300, TypePrice::keys, 40, TypePrice::goldSoul, true, false},
                        {"deal-2", 50, TypePrice::none, 60, TypePrice::darkness, false, true}};
    data.myAchivement = {{"Miner", true, false, true, false}};
    data.myShop = {{"Strength", true, 5}};
    data.myWeapons = {{"Pickaxe Stone", true, true, false}, {"Pickaxe Iron", false, true, true}};
    data.myRelic = {{"Old Coin", true, false}};
    data.mySkills = {{"Fire", "Fireball", 3}};
    data.workerDatas = {{"Wood Worker", true, 250}, {"Stone Worker", false, 40}};
    return data;
}

ordered_json Written(const PlayerData& data) {
    return data;
}

PlayerData Read(const ordered_json& json, std::vector<std::string>& repairs) {
    return ReadRecord<PlayerData>(json, repairs);
}

// The file a new game writes, seed 123456, spelled out by hand.
const std::string newGameText =
    R"({"ID":"","playerSeed":123456,"dataVersion":"","username":"","exp":0,"level":1,"levelBaseCamp":1,)"
    R"("forgeMultiplier":1,"currentHasilOlah":0,"capacityHasilOlah":20,"howMuchUnlockTalent":0,)"
    R"("setupDiscount":false,"rewardChosen":9,"playerMap":0,"playerWorld":0,"difficulty":0,)"
    R"("totalUnlockTalent":0,"isDead":false,"unlockedNewMap":false,"unlockedNewDifficulty":false,)"
    R"("currentScene":"","tutorialFinish":false,"tutorialStage":0,)"
    R"("currency":{"coin":0,"coinGained":0,"coinSpent":0,"gem":0,"gemGained":0,"gemSpent":0,)"
    R"("goldSoul":0,"goldSoulGained":0,"goldSoulSpent":0,"heart":0,"heartGained":0,"heartSpent":0},)"
    R"("lifetimeStats":{"gatherWoodCount":0,"gatherStoneCount":0,"gatherCopperCount":0,)"
    R"("gatherIronCount":0,"gatherGoldCount":0,"gatherTitaniumCount":0,"gatherDiamondCount":0,)"
    R"("gatherCoralCount":0,"gatherObsidianCount":0,"completeRequestCount":0,"killEnemiesCount":0,)"
    R"("produceStoneCount":0,"produceCopperCount":0,"produceIronCount":0,"produceGoldCount":0,)"
    R"("produceTitaniumCount":0,"produceDiamondCount":0,"produceCoralCount":0,"produceObsidianCount":0,)"
    R"("buildWoodWorker":false,"buildMiningWorker":false,"damageTakenCount":0,"damageDealtCount":0,)"
    R"("eliminateEnemiesCount":0,"dieCount":0,"completeMapCount":0,"defeatBossCount":0},)"
    R"("progression":{"list":[]},"requestData":[],"storagesBaseCamp":[],"hasilOlah":[],"dailyDiskon":[],)"
    R"("myAchivement":[],"myShop":[],"myWeapons":[],"myRelic":[],"mySkills":[],"workerDatas":[]})";

}  // namespace

TEST(PlayerData, ConstructionDefaults) {
    const PlayerData data;
    EXPECT_EQ(data.ID, "1");
    EXPECT_EQ(data.dataVersion, "0.1");
    EXPECT_EQ(data.rewardChosen, RewardChosen::darkness);
    EXPECT_TRUE(data.currentScene.empty());
}

TEST(PlayerData, NewGameDiffersFromConstructionOnlyInItsListedFields) {
    struct Case {
        const char* field;
        ordered_json constructed;
        ordered_json newGame;
    } cases[] = {
        {"ID", "1", ""},
        {"playerSeed", 0, 987654},
        {"dataVersion", "0.1", ""},
        {"level", 0, 1},
        {"levelBaseCamp", 0, 1},
        {"forgeMultiplier", 0, 1},
        {"capacityHasilOlah", 0, 20},
        {"rewardChosen", 0, 9},
    };
    ordered_json constructed = Written(PlayerData{});
    ordered_json newGame = Written(PlayerData::CreateNew(987654));
    for (const Case& c : cases) {
        EXPECT_EQ(constructed[c.field], c.constructed) << c.field;
        EXPECT_EQ(newGame[c.field], c.newGame) << c.field;
        constructed.erase(c.field);
        newGame.erase(c.field);
    }
    EXPECT_EQ(newGame, constructed);
}

TEST(PlayerData, FindWorkerDataAppendsOnceAndReturnsTheSameEntry) {
    PlayerData data;
    WorkerData& first = data.FindWorkerData("Wood Worker");
    EXPECT_EQ(first, (WorkerData{"Wood Worker", false, 0}));
    first.coinPayedWorker = 70;

    WorkerData& again = data.FindWorkerData("Wood Worker");
    EXPECT_EQ(&again, &first);
    EXPECT_EQ(again.coinPayedWorker, 70);
    ASSERT_EQ(data.workerDatas.size(), 1u);

    data.FindWorkerData("wood worker");
    EXPECT_EQ(data.workerDatas.size(), 2u) << "names are case-sensitive";
}

TEST(PlayerData, ModifyWorkerDataChangesTheFirstEntryWithTheName) {
    PlayerData data;
    data.workerDatas = {{"Miner", false, 10}, {"Miner", false, 20}};

    data.ModifyWorkerDataCoin("Miner", 50);
    data.ModifyWorkerDataCoin("Miner", 50);
    data.ModifyWorkerDataUnlock("Miner", true);

    EXPECT_EQ(data.workerDatas[0], (WorkerData{"Miner", true, 50}))
        << "the coin is a value, not an increment";
    EXPECT_EQ(data.workerDatas[1], (WorkerData{"Miner", false, 20}));
}

TEST(PlayerData, ModifyWorkerDataOnAnUnknownNameCreatesNothing) {
    PlayerData data;
    data.workerDatas = {{"Miner", false, 10}};

    data.ModifyWorkerDataCoin("Lumberjack", 30);
    data.ModifyWorkerDataUnlock("Lumberjack", true);

    EXPECT_EQ(data.workerDatas, (std::vector<WorkerData>{{"Miner", false, 10}}));
}

TEST(PlayerDataJson, NewGameWritesTheExactCompactText) {
    const ordered_json written = Written(PlayerData::CreateNew(123456));
    EXPECT_EQ(written.size(), 36u);
    EXPECT_EQ(written.dump(), newGameText);
}

TEST(PlayerDataJson, NestedRecordsWriteTheirFieldsInOrder) {
    struct Case {
        ordered_json written;
        const char* text;
    } cases[] = {
        {Currency{1, 2, -3, 4, 5, -6, 7, 8, -9, 10, 11, -12},
         R"({"coin":1,"coinGained":2,"coinSpent":-3,"gem":4,"gemGained":5,"gemSpent":-6,"goldSoul":7,)"
         R"("goldSoulGained":8,"goldSoulSpent":-9,"heart":10,"heartGained":11,"heartSpent":-12})"},
        {LifetimeStats{1,  2,  3,  4,  5,  6,     7,    8,  9,  10, 11, 12, 13, 14,
                       15, 16, 17, 18, 19, false, true, 20, 21, 22, 23, 24, 25},
         R"({"gatherWoodCount":1,"gatherStoneCount":2,"gatherCopperCount":3,"gatherIronCount":4,)"
         R"("gatherGoldCount":5,"gatherTitaniumCount":6,"gatherDiamondCount":7,"gatherCoralCount":8,)"
         R"("gatherObsidianCount":9,"completeRequestCount":10,"killEnemiesCount":11,"produceStoneCount":12,)"
         R"("produceCopperCount":13,"produceIronCount":14,"produceGoldCount":15,"produceTitaniumCount":16,)"
         R"("produceDiamondCount":17,"produceCoralCount":18,"produceObsidianCount":19,)"
         R"("buildWoodWorker":false,"buildMiningWorker":true,"damageTakenCount":20,"damageDealtCount":21,)"
         R"("eliminateEnemiesCount":22,"dieCount":23,"completeMapCount":24,"defeatBossCount":25})"},
        {ProgressionPlayer{{{3, "Q3", 4, 5, 6, true, false, false}}},
         R"({"list":[{"nomerUrut":3,"ID":"Q3","value":4,"target":5,"target1":6,"isStarting":true,)"
         R"("isActive":false,"isClaim":false}]})"},
        {RequestData{"R1", true, {{"Brick", 2, true}}},
         R"({"ID":"R1","isOriginal":true,"modifiedRequestItems":[{"materialSO":"Brick","amount":2,"isHasilOlah":true}]})"},
        {DailyBigDeal{"d", 1, TypePrice::goldSoul, 2, TypePrice::keys, false, true},
         R"({"id":"d","price":1,"typePrice":2,"value":2,"typeValue":1,"isBuyyed":false,"isAlreadyChosen":true})"},
        {MyAchivement{"A", true, false, false, true},
         R"({"ID":"A","isActive":true,"isUnlock":false,"isClaim":false,"isAlreadyShowUp":true})"},
        {MyShop{"S", true, 3}, R"({"ID":"S","isActive":true,"CurrentLevel":3})"},
        {MyWeapon{"W", false, true, false}, R"({"ID":"W","isActive":false,"isUnlock":true,"isEquip":false})"},
        {MyRelic{"R", false, true}, R"({"ID":"R","isUnlock":false,"isEquip":true})"},
        {MySkill{"G", "K", 2}, R"({"IDGroup":"G","ID":"K","level":2})"},
        {WorkerData{"N", true, 9}, R"({"workerName":"N","unlockWorker":true,"coinPayedWorker":9})"},
        {MyRequestData{"Q"}, R"({"ID":"Q"})"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.written.dump(), c.text);
}

TEST(PlayerDataJson, RoundTripKeepsEveryField) {
    const PlayerData original = SampleRecord();
    const ordered_json file = ordered_json::parse(Written(original).dump());

    std::vector<std::string> repairs;
    EXPECT_EQ(Read(file, repairs), original);
    EXPECT_TRUE(repairs.empty());
    EXPECT_EQ(file.get<PlayerData>(), original);
}

TEST(PlayerDataJson, MissingMemberKeepsItsConstructionDefault) {
    const ordered_json full = Written(SampleRecord());
    const ordered_json constructed = Written(PlayerData{});
    for (const auto& [field, value] : full.items()) {
        ordered_json older = full;
        older.erase(field);
        ordered_json expected = full;
        expected[field] = constructed[field];

        std::vector<std::string> repairs;
        EXPECT_EQ(Written(Read(older, repairs)), expected) << "without " << field;
        EXPECT_TRUE(repairs.empty()) << "without " << field;
    }
}

TEST(PlayerDataJson, OlderFileWithFewMembersReadsTheRestAsConstructed) {
    const auto older = ordered_json::parse(
        R"({"ID":"","level":3,"currency":{"coin":40},"workerDatas":[{"workerName":"Miner"}]})");
    PlayerData expected;
    expected.ID = "";
    expected.level = 3;
    expected.currency.coin = 40;
    expected.workerDatas = {{"Miner", false, 0}};

    std::vector<std::string> repairs;
    EXPECT_EQ(Read(older, repairs), expected);
    EXPECT_TRUE(repairs.empty());
}

TEST(PlayerDataJson, ASaveFileLackingMembersTakesANewGamesValuesForThem) {
    // An older save from before the camp and forge members: a new game's values, not zeros.
    std::vector<std::string> repairs;
    const auto loaded = PlayerData::FromSaveText(R"({"ID":"","level":3,"currency":{"coin":40}})", repairs);
    ASSERT_TRUE(loaded);
    PlayerData expected = PlayerData::CreateNew(0);
    expected.level = 3;
    expected.currency.coin = 40;
    EXPECT_EQ(*loaded, expected);
    EXPECT_EQ(loaded->levelBaseCamp, 1);
    EXPECT_EQ(loaded->forgeMultiplier, 1);
    EXPECT_EQ(loaded->capacityHasilOlah, 20);
    EXPECT_TRUE(repairs.empty());
}

TEST(PlayerDataJson, NullMembersReadAsDefaultsWithoutRepair) {
    ordered_json file = Written(SampleRecord());
    for (const char* field :
         {"currency", "progression", "requestData", "myWeapons", "workerDatas", "level"}) {
        file[field] = nullptr;
    }
    file["storagesBaseCamp"][0]["materialSO"] = nullptr;
    PlayerData expected = SampleRecord();
    expected.currency = {};
    expected.progression = {};
    expected.requestData.clear();
    expected.myWeapons.clear();
    expected.workerDatas.clear();
    expected.level = 0;
    expected.storagesBaseCamp[0].materialSO = "";

    std::vector<std::string> repairs;
    EXPECT_EQ(Read(file, repairs), expected);
    EXPECT_TRUE(repairs.empty());
}

TEST(PlayerDataJson, WrongTypedMemberKeepsItsDefaultAndIsReported) {
    struct Case {
        const char* pointer;
        ordered_json badValue;
        const char* repair;
        ordered_json readsAs;
    } cases[] = {
        {"/level", "abc", "level", 0},
        {"/level", 2.5, "level", 0},
        {"/level", 10000000000, "level", 0},
        {"/exp", -10000000000, "exp", 0},
        {"/ID", 5, "ID", "1"},
        {"/setupDiscount", 1, "setupDiscount", false},
        {"/rewardChosen", "none", "rewardChosen", 0},
        {"/currency", ordered_json::array({1, 2}), "currency", Currency{}},
        {"/currency/gem", "7", "currency.gem", 0},
        {"/progression/list", "quests", "progression.list", ordered_json::array()},
        {"/workerDatas", ordered_json::object(), "workerDatas", ordered_json::array()},
        {"/workerDatas/1/workerName", 3, "workerDatas[1].workerName", ""},
        {"/requestData/0/modifiedRequestItems/1/amount", "2", "requestData[0].modifiedRequestItems[1].amount",
         0},
        {"/dailyDiskon/0/typeValue", true, "dailyDiskon[0].typeValue", 0},
    };
    const ordered_json good = Written(SampleRecord());
    for (const Case& c : cases) {
        const ordered_json::json_pointer at(c.pointer);
        ordered_json damaged = good;
        damaged[at] = c.badValue;
        ordered_json expected = good;
        expected[at] = c.readsAs;

        std::vector<std::string> repairs;
        EXPECT_EQ(Written(Read(damaged, repairs)), expected) << c.pointer;
        EXPECT_EQ(repairs, std::vector<std::string>{c.repair}) << c.pointer;
    }
}

TEST(PlayerDataJson, ListEntryThatIsNotAnObjectIsDroppedAndReported) {
    ordered_json file = Written(SampleRecord());
    file["workerDatas"] = ordered_json::parse(R"([5, {"workerName":"Miner","coinPayedWorker":3}, null])");

    std::vector<std::string> repairs;
    const PlayerData data = Read(file, repairs);
    EXPECT_EQ(data.workerDatas, (std::vector<WorkerData>{{"Miner", false, 3}}));
    EXPECT_EQ(repairs, (std::vector<std::string>{"workerDatas[0]", "workerDatas[2]"}));
}

TEST(PlayerDataJson, UnknownMembersAreIgnored) {
    ordered_json file = Written(SampleRecord());
    file["seasonPass"] = {{"tier", 3}};
    file["currency"]["crystal"] = 5;
    file["myShop"][0]["discount"] = true;

    std::vector<std::string> repairs;
    EXPECT_EQ(Read(file, repairs), SampleRecord());
    EXPECT_TRUE(repairs.empty());
}
