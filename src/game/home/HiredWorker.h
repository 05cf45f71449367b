#pragma once
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/config/MaterialType.h"
#include "game/core/Storage.h"
#include "game/home/MaterialScript/IBag.h"
#include "game/home/WorkerType.h"

namespace Nimbrel {

class WorkerBuilding;

// A hut's worker: each paid trip it walks to the nearest node of its material, gathers into its
// own bag with its pick hitboxes, carries the load back and unloads it into the hut.
class HiredWorker : public eng::Component, public IBag {
public:
    MaterialType materialTypeTarget = MaterialType::Wood;
    float speed = 1;  // factor on the agent's speed
    int maxBag = 14;
    eng::Ref<eng::NavMeshAgent> agent;
    eng::Ref<eng::Animator> animator;  // states "Idle", "Gather"; bool "Move"
    std::string materialNum;           // floating-number template
    bool freeWorker = false;
    std::vector<Storage> storages;
    eng::Ref<eng::GameObject> targetMaterial;
    eng::Ref<eng::GameObject> temptarget;
    bool isGathering = false;
    bool isMoving = false;
    bool isDropping = false;
    eng::Ref<WorkerBuilding> workerBuilding;
    bool isPayed = false;
    eng::Vector3 posTemp{0};

    static constexpr float kNear = 0.5f;
    static constexpr float kApproach = 1;  // stands this far from its goal

    void Start() override;
    void Update() override { Brain(); }

    void Brain();
    void Pay();
    void FindNearestMaterial();
    bool IsNearTarget(eng::Vector3 point);
    void MoveAgent(eng::Vector3 point);
    void GatherMaterial();
    eng::Task DroppingMaterial();
    void AddStorage(const Storage& entry) override;
    void RemoveStorage(const Storage& entry) override;
    bool IsFreeWorker() const { return freeWorker; }
    void SetWorkerBuilding(WorkerBuilding& building);

private:
    eng::Task FindEverySecond();
    void StopGathering();
    WorkerType Trade() const;  // its hut's, passed along when a trip is charged
};

}  // namespace Nimbrel
