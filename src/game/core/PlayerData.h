#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/Currency.h"
#include "game/core/DailyBigDeal.h"
#include "game/core/LifetimeStats.h"
#include "game/core/MyAchivement.h"
#include "game/core/MyRelic.h"
#include "game/core/MyShop.h"
#include "game/core/MySkill.h"
#include "game/core/MyWeapon.h"
#include "game/core/ProgressionPlayer.h"
#include "game/core/RecordMembers.h"
#include "game/core/RequestData.h"
#include "game/core/RewardChosen.h"
#include "game/core/Storage.h"
#include "game/core/WorkerData.h"

// The player's whole persistent progress, saved as one JSON object with the fields in this order.
// None of the operations here saves; the caller saves when it is done.
struct PlayerData {
    std::string ID = "1";
    int playerSeed = 0;  // seeds the layout of the material nodes
    std::string dataVersion = "0.1";
    std::string username;
    int exp = 0;  // experience gathered toward the next level
    int level = 0;
    int levelBaseCamp = 0;
    int forgeMultiplier = 0;
    int currentHasilOlah = 0;   // forged products out in the world right now
    int capacityHasilOlah = 0;  // how many forged products may be out at once
    int howMuchUnlockTalent = 0;
    bool setupDiscount = false;  // the daily trader has drawn its deals
    RewardChosen rewardChosen = RewardChosen::darkness;
    int playerMap = 0;
    int playerWorld = 0;  // mining world 1 to 3; 0 until the first one starts
    int difficulty = 0;   // dream difficulty grade, 0 to 12
    int totalUnlockTalent = 0;
    bool isDead = false;  // the player fell in a dream run
    bool unlockedNewMap = false;
    bool unlockedNewDifficulty = false;
    std::string currentScene;  // the scene the boot opens; empty means "Gameplay 1"
    bool tutorialFinish = false;
    int tutorialStage = 0;
    Currency currency;
    LifetimeStats lifetimeStats;
    ProgressionPlayer progression;
    std::vector<RequestData> requestData;
    std::vector<Storage> storagesBaseCamp;
    std::vector<Storage> hasilOlah;  // forged products the player owns
    std::vector<DailyBigDeal> dailyDiskon;
    std::vector<MyAchivement> myAchivement;
    std::vector<MyShop> myShop;
    std::vector<MyWeapon> myWeapons;
    std::vector<MyRelic> myRelic;
    std::vector<MySkill> mySkills;
    std::vector<WorkerData> workerDatas;

    // The record a new game starts from.
    static PlayerData CreateNew(int playerSeed);
    // The record a save file's text holds, read member by member (see JsonReader); nothing when
    // the text is not one valid JSON object or nests too deep. A stored level 0 loads as 1.
    static std::optional<PlayerData> FromSaveText(std::string_view text, std::vector<std::string>& repairs);
    // The save file's text: one compact line.
    std::string ToSaveText() const;

    void ModifyCoin(int sum) { currency.ModCoin(sum); }
    void ModifyGem(int sum) { currency.ModGem(sum); }
    void ModifyGoldSoul(int sum) { currency.ModGoldSoul(sum); }
    void ModifyHeart(int sum) { currency.ModHeart(sum); }

    // The first entry with that name (case-sensitive), appended when there is none. The reference
    // stays valid until `workerDatas` changes size.
    WorkerData& FindWorkerData(std::string_view workerName);
    // Both change the first entry with that name and do nothing when there is none.
    void ModifyWorkerDataUnlock(std::string_view workerName, bool unlock);
    void ModifyWorkerDataCoin(std::string_view workerName, int coin);

    bool operator==(const PlayerData&) const = default;

private:
    WorkerData* FirstWorkerData(std::string_view workerName);
};

template <class Io, Is<PlayerData> Self>
void Members(Io& io, Self& data) {
    io("ID", data.ID);
    io("playerSeed", data.playerSeed);
    io("dataVersion", data.dataVersion);
    io("username", data.username);
    io("exp", data.exp);
    io("level", data.level);
    io("levelBaseCamp", data.levelBaseCamp);
    io("forgeMultiplier", data.forgeMultiplier);
    io("currentHasilOlah", data.currentHasilOlah);
    io("capacityHasilOlah", data.capacityHasilOlah);
    io("howMuchUnlockTalent", data.howMuchUnlockTalent);
    io("setupDiscount", data.setupDiscount);
    io("rewardChosen", data.rewardChosen);
    io("playerMap", data.playerMap);
    io("playerWorld", data.playerWorld);
    io("difficulty", data.difficulty);
    io("totalUnlockTalent", data.totalUnlockTalent);
    io("isDead", data.isDead);
    io("unlockedNewMap", data.unlockedNewMap);
    io("unlockedNewDifficulty", data.unlockedNewDifficulty);
    io("currentScene", data.currentScene);
    io("tutorialFinish", data.tutorialFinish);
    io("tutorialStage", data.tutorialStage);
    io("currency", data.currency);
    io("lifetimeStats", data.lifetimeStats);
    io("progression", data.progression);
    io("requestData", data.requestData);
    io("storagesBaseCamp", data.storagesBaseCamp);
    io("hasilOlah", data.hasilOlah);
    io("dailyDiskon", data.dailyDiskon);
    io("myAchivement", data.myAchivement);
    io("myShop", data.myShop);
    io("myWeapons", data.myWeapons);
    io("myRelic", data.myRelic);
    io("mySkills", data.mySkills);
    io("workerDatas", data.workerDatas);
}
