#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/GameObjectList.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/config/EnemySO.h"
#include "game/config/MaterialType.h"

class HealthSystem;

// The home enemy spawner of a mining world: while the player stays out of the camp with no
// spawned enemy alive, a 15 s countdown runs and then sends a stone enemy (or a small wave) 4 units
// beyond the player, on the side away from the camp. The same spawn makes the guards of targeted
// nodes. At most two spawned enemies live at once; they vanish 3 s after the player dies.
class Spawner : public eng::Component {
public:
    static inline eng::Ref<Spawner> instance;

    static constexpr int kMaxLiveSpawned = 2;
    static constexpr float kSpawnBeyondCamp = 5;  // the player must be this far past the camp's radius
    static constexpr float kSpawnAhead = 4;       // the enemy comes this far beyond the player
    static constexpr float kNightChance = 0.2f;
    static constexpr float kEffectLifetime = 5;
    static constexpr float kGuardScaleDistance =
        12;  // a guard at this distance has its template's hit points
    static constexpr float kPlainHitPoints = 0.5f;
    static constexpr int kClearMilliseconds = 3000;

    eng::Ref<eng::GameObject> RootMaterial;  // parent of the material nodes, for SpawnOutSide
    std::vector<std::string> currentPrfabs;  // enemy templates; the first is the night enemy
    std::shared_ptr<eng::GameObjectList> enemyList;
    eng::Ref<eng::GameObject> player;
    std::string spawnEffect;  // prefab
    float enemyMultipler = 1;
    float multiplerChance = 0;
    float enemyHealthMultipler = 1;
    int maxEnemySpawn = 2;  // not read: the cap is kMaxLiveSpawned
    std::vector<std::shared_ptr<EnemySO>> Enemys;
    std::vector<eng::Ref<eng::GameObject>> EnemySpawned;  // the live enemies made here, in order
    float spawnRate = 3;
    float currentRate = 0;
    bool CountDown = false;
    float CountTime = 15;
    float COuntMultipler = 1;
    float CurrentCounttime = 0;
    eng::Event<> OnCountDone;
    eng::Event<> OnCountStart;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // A guard or a countdown enemy of `materialType` beyond the player, when the spawner allows
    // one; `scale` gives it hit points growing with the player's distance from the camp.
    void SpawnSurroundEnemy(eng::Vector3 position, MaterialType materialType, bool scale);
    void SpawnEnemys();
    // The template of the first definition guarding `materialType`; empty when there is none.
    std::string FindEnemy(MaterialType materialType) const;
    void CheckPlayerZone();
    void StartCount();
    void CountDownTime();
    eng::Task ForceClearEnemy();
    void RemoveEnemy(eng::GameObject& enemy);
    const std::vector<eng::Ref<eng::GameObject>>& GetEnemySpawned() const { return EnemySpawned; }
    void ForceStop() { CountDown = false; }
    eng::Event<>::Handle SetOnCountDone(std::function<void()> action) {
        return OnCountDone += std::move(action);
    }
    void RemoveOnCountDone(eng::Event<>::Handle handle) { OnCountDone -= handle; }
    eng::Event<>::Handle SetOnCountStart(std::function<void()> action) {
        return OnCountStart += std::move(action);
    }
    void RemoveOnCountStart(eng::Event<>::Handle handle) { OnCountStart -= handle; }
    // A guard beside every far material node; nothing calls it.
    eng::Task SpawnOutSide();

private:
    float PlayerDistance() const;
    eng::Ref<HealthSystem> playerHealth;
    eng::Event<>::Handle clearOnDeath = 0;
};
