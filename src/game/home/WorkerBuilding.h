#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/config/MaterialType.h"
#include "game/core/Storage.h"
#include "game/core/WorkerData.h"
#include "game/home/WorkerType.h"

namespace Nimbrel {

class LockedWorker;

// A worker hut: its stock of gathered units shown as pieces, the hire dialog, the unlock panel,
// the prepaid pool of coins its worker's trips cost, and the summoning of its worker. Its first
// child holds the stock pieces, its third child is where the worker unloads, and its child
// "Plane" carries the pool's label and the paid marker.
class WorkerBuilding : public eng::Component {
public:
    std::string NameWorker;  // key of the saved WorkerData
    std::string workerPrefab;
    eng::Ref<eng::GameObject> BuyWorkerPanel;
    eng::Ref<eng::GameObject> UnlockPanel;
    int maxStorage = 100;
    std::vector<Storage> storages;  // one entry per unit, oldest first
    eng::Ref<LockedWorker> lockedWorker;
    MaterialType workerType = MaterialType::Wood;
    int maxlog = 0;  // stock pieces
    int maxPay = 10;
    bool isReady = false;
    bool isSummoned = false;
    bool spawnFull = false;

    static constexpr float kClearRadius = 5;

    void Awake() override;
    void Start() override;

    const std::vector<Storage>& GetStorages() const { return storages; }
    int GetMaxStorage() const { return maxStorage; }
    // False, keeping the unit with its carrier, when the hut is full.
    bool AddToStorage(const Storage& unit);
    bool IsFull() const { return static_cast<int>(storages.size()) >= maxStorage; }
    void updateLogDisplay();
    bool SpawnFull();
    void PlayerTake();
    void DropMaterialToPlayer();
    eng::Vector3 Logpos() const;  // where the worker unloads
    WorkerData& ThisWorkerData();
    void ShowUnlockPanel(bool showIT);
    void SummmonWorker(bool showpanel);
    eng::Task RemoveNearestItem();
    void ShowBuy(int price, bool ableToBuy, std::function<void()> callback);
    void CloseBuy();
    void Pause(bool pause);
    void PlaceCoin(int pay, WorkerType type);
    // Takes `pay` from the prepaid pool for one trip; false, taking nothing, when the pool holds less.
    bool PayLabor(int pay, WorkerType type);

private:
    eng::Task ClearGround();
    eng::Task UnlockPanelRoutine(bool showIT);
    eng::Task Summon();
    eng::Task PutSoundAfter(int milliseconds);
    void Buy(int price, const std::function<void()>& callback);
    void SetPlaneLabel(std::string text);
    void ClampSavedPool();

    WorkerData unsaved;  // stands in for the record when there is none
};

}  // namespace Nimbrel
