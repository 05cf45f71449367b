#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/config/LevelSO.h"
#include "game/config/PlayerSO.h"

namespace eng {
class Text;
class VirtualCamera;
}  // namespace eng

namespace Nimbrel {

// Runs one dream level: loads the map set of the player's dream map, deals the run's shuffled
// skill and reward offers, plays the opening with the girl, summons the waves (the boss on the
// last map), moves the run from map to map through the exit gates, re-rolls the gates with the
// fateful dice and shows the victory or defeat panel.
class LevelManager : public eng::Component {
public:
    static inline eng::Ref<LevelManager> Instance;

    static constexpr float kCheckSeconds = 0.2f;
    static constexpr float kSpawnHeight = 0.42f;
    static constexpr float kSpawnJitter = 0.1f;
    static constexpr float kSunkGateHeight = -8.82f;
    static constexpr float kGateRiseSeconds = 2;
    static constexpr float kBossScale = 1.3f;
    static constexpr int kPasses = 9;
    static constexpr int kGirlCamPriority = 15;
    static constexpr float kFallenHeight = -10;  // below this the player is off the map

    std::string PlayerCharacter;  // prefab
    eng::Ref<eng::Text> levelIndicator;
    std::string summonFx;  // prefab
    std::shared_ptr<LevelSO> detailMap;
    std::vector<std::string> maps;
    std::vector<std::string> enemyPrefabs;
    std::vector<std::string> bossPrefabs;
    std::vector<std::string> miniBossPrefabs;
    eng::Ref<eng::GameObject> currentPlayer;
    eng::Ref<eng::GameObject> arrow;
    eng::Ref<eng::GameObject> currentMaps;
    eng::Ref<eng::GameObject> bossIndicator;
    int currentWave = 0;
    int currentMapCount = 0;
    eng::Ref<eng::VirtualCamera> Vcam;
    eng::Ref<eng::VirtualCamera> GirlCam;
    eng::Ref<eng::GameObject> panelGameOver;
    eng::Ref<eng::GameObject> panelRefreshExitGate;
    std::vector<std::string> listAllSkill;
    std::vector<std::string> listAllReward;
    std::vector<std::string> listSkill;
    std::vector<std::string> listReward;
    std::vector<std::string> listCurrentSkill;
    std::vector<std::string> listCurrentReward;
    std::string lastSkill;
    std::string lastReward;
    int lastIdxSkill = 0;
    int lastRewardIdx = 0;
    bool isSummoning = false;
    bool playerSpawned = false;
    bool isStarted = false;
    bool isRewardSpawn = false;
    bool isGameOver = false;
    bool isLevelStarted = false;
    bool chooseSkill = false;
    std::string lastGateId;
    int designedWave = 0;
    std::shared_ptr<PlayerSO> playerData;

    // Scene wiring: the built map layouts (map m plays layouts[m % size]), the dice a run starts
    // with, and the pickup that appears once a later map is cleared.
    std::vector<eng::Ref<eng::GameObject>> layouts;
    int fatefulDice = 0;
    std::string rewardPrefab;

    void Awake() override;
    void Start() override;

    eng::Task RunOpening();
    void SelesaiDialog();
    eng::Task End1();
    void InitLevel();
    std::string GetNextGateID();
    std::string GetNextSkill();
    std::string GetNextReward();
    void RefreshGate();
    void RestartExitGate();
    void ShowGameover(bool isWin);
    void GoHome();
    void SpawnPlayer();
    eng::Task AnimatePlayerSpawn();
    eng::Task LoadSceneWaitTime(float time, std::string name);
    void PrepareSkillAndReward();
    eng::Task SummonEnemy();
    eng::Task SummonMiniBoss(std::vector<std::string> templates);
    void CheckEnemy();

    // An exit gate was taken: the next map of the set, its layout, the player at its spawn point,
    // the level set up and its first wave. A second gate in the same frame does nothing.
    void NextMap();
    // The authored map set nearest `wanted` ("Map/Map<index>"); -1 when none is authored.
    static int NearestMapSet(int wanted);
    // Live enemies of this level: those on the level spawner's list that are not dead.
    int LiveEnemies() const;
    bool IsMapCleared() const { return mapCleared; }
    bool MapChangedThisFrame() const;

private:
    // The map set of the record's dream map, or the nearest authored one.
    void LoadMapSet();
    void ShowDice();
    void PlacePlayer(eng::Vector3 at);
    // A player shoved off the map (over a wall) stands on its SpawnPoint again.
    void CatchFall();
    void SetGates(float localHeight, float seconds);
    // A map whose last wave is dead: the gates rise on the first map, a reward pickup appears on
    // later ones and the boss's fall ends the run.
    void ClearMap();
    void Join(eng::GameObject& enemy) const;
    eng::Vector3 SpawnPosition(eng::Transform& point) const;
    eng::Task CheckRepeatedly();
    std::string Take(std::vector<std::string>& list, const char* kind);

    bool mapCleared = false;
    long lastMapChangeFrame = -1;
    bool listeningToDeath = false;
};

}  // namespace Nimbrel
