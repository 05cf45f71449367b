#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/home/Worker.h"

// The base camp's crew: each worker fetches forged products lying in the world, or wanders round
// the forge when there is none, for its duration, then rests out of sight at the camp for its
// cooldown. Workers are moved by tweens. `hasilObj` lists the products no worker has claimed:
// they join it when they appear and leave it when touched or taken.
class WorkerManager : public eng::Component {
public:
    static inline eng::Ref<WorkerManager> instance;  // set when it is created

    std::vector<Worker> currentWorker;
    std::vector<eng::Ref<eng::GameObject>> hasilObj;
    std::string workerPrefab;  // animator bool "Move", a collider tagged "Worker"
    eng::Ref<eng::GameObject> rootWorker;
    int workerCount = 0;
    float durationWorker = 10;  // seconds; the scene's base, raised by upgrades
    float cooldownWorker = 5;   // seconds
    float speedWorker = 3;      // units per second
    eng::Vector3 offsetPosition{0};
    eng::Ref<eng::GameObject> target;  // the camp building

    static constexpr float kShowSeconds = 0.2f;  // scale in at home, out on arrival

    void Awake() override { instance = this; }
    void Start() override;
    void Update() override;

    // The crew size and timing from the bought upgrades, added to the scene's values; rebuilds the crew.
    void SetTimer();
    // Rebuilds the crew at home. Products claimed by the old crew are offered again.
    void CreateWorker();
    // Claims a random unclaimed product; null when none lies in the world.
    eng::GameObject* GetAvailableHasilOlah();
    void RandomWalk(Worker& worker);
    Worker* FindWorker(const eng::GameObject& object);
    void Remove(const eng::GameObject& product);

    eng::Vector3 HomeSpot() const;

private:
    void Rest(Worker& worker);
    void Work(Worker& worker);
    void WalkToProduct(Worker& worker);
    void GoHome(Worker& worker);
    // The claimed product was taken meanwhile by the player or a goblin.
    static bool TakenByOthers(const Worker& worker);
    float Seconds(eng::Vector3 from, eng::Vector3 to) const;
    void SetMove(const Worker& worker, bool moving) const;
    void Offer(const eng::Ref<eng::GameObject>& product);

    bool baseTaken = false;  // the scene's values below were read
    float baseDuration = 0;
    float baseCooldown = 0;
    float baseSpeed = 0;
};
