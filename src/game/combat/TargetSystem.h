#pragma once
#include <limits>
#include <memory>

#include "engine/assets/GameObjectList.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/LineRenderer.h"
#include "game/config/PlayerSO.h"

// Decides every 0.3 s what the player's combo attacks: the first spawned enemy within reach,
// else the nearest material node in range. A new target puts the matching weapon or tool in
// hand. Also draws the range circle and keeps the marker over the target.
class TargetSystem : public eng::Component {
public:
    static constexpr float kEvaluationInterval = 0.3f;  // seconds of scaled time
    static constexpr int kGuardWaitMilliseconds = 120000;

    eng::Ref<eng::GameObject> systemTree;  // parent of "RangeDisplay" and "TargetDisplay"
    std::shared_ptr<eng::GameObjectList> enemyList;
    eng::Ref<eng::GameObject> rangeDisplay;
    eng::Ref<eng::GameObject> targetDisplay;  // the marker that follows the target
    eng::Ref<eng::LineRenderer> lineRenderer;
    float radius = 10;  // the attack system keeps it at the weapon's range
    eng::Ref<eng::GameObject> currentTarget;
    float currentTargetDistance = 0;  // +infinity while there is no target
    int subdivision = 20;             // points of the range circle
    std::shared_ptr<PlayerSO> playerData;
    bool isChopping = false;  // the target is a tree
    bool waitSpawn = false;   // guards were called lately

    void Start() override;
    void Update() override;

    void EvaluateAllEnemies();
    void SetTargetDisplay(eng::GameObject& target);
    void UnsetTargetDisplay();
    // A newly targeted node that was not guarded lately may call a guard from the home spawner.
    void CallGuards(eng::GameObject& target);
    // Puts the weapon or tool for the current target in hand.
    void ChangeWeapon();
    void DrawLine();
    eng::Task WaitSpawnTimer();
    bool IsChopping() const { return isChopping; }

private:
    eng::Task EvaluateRepeatedly();
    bool PlayerDown() const { return playerData->currentHealth <= 0; }
};
