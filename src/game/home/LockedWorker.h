#pragma once
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "game/home/WorkerType.h"

namespace eng {
class Collider;
class WorldLabel;
}  // namespace eng

namespace Nimbrel {

class WorkerBuilding;

// A worker hut's lock: locked until the player's level, then bought by standing in its trigger
// until the bar fills; once unlocked the player standing there takes the hut's stock into the bag.
// Its first child carries the label, its second the buy marker; its parent's first child is the
// unlocked look and the second the locked look.
class LockedWorker : public eng::Component {
public:
    int unlockLevel = 1;
    WorkerType workerType = WorkerType::Woodcutter;
    int unlockCost = 100;
    eng::Ref<WorkerBuilding> workerBuilding;
    std::string CoinPop;
    eng::Ref<eng::Slider> slider;  // the hold-to-buy bar
    float timer = 3;               // seconds of standing that fill the bar
    bool reached = false;
    bool PlayerTouch = false;
    bool isBuying = false;  // the hire dialog was opened during this stay
    bool isPaying = false;
    bool istaking = false;
    bool alreadyShowed = false;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnTriggerEnter(eng::Collider& other) override;
    void OnTriggerExit(eng::Collider& other) override;

    void InitializeStart() { Initialize(false); }
    // The level-up listener: shows the unlock panel when a claimed level reaches the hut's.
    void Initialize() { Initialize(true); }
    bool CheckUnlock(bool show = false);
    bool HasReachLevel(bool show);
    void SetSlider();
    void UpdateTextForStorage();
    void HireWorker();
    void PlayerTakeStorages();
    // Puts one coin into the hut's prepaid pool; the hut's pay button calls it.
    void PayWorker();
    bool IsUnlocked() const;

private:
    void Initialize(bool show);
    void SetLabel(std::string text);
    eng::Task Take();
    eng::Task Pay();

    eng::Ref<eng::WorldLabel> label;
    eng::Ref<eng::GameObject> buyMarker;
    eng::Ref<eng::GameObject> unlockedLook;
    eng::Ref<eng::GameObject> lockedLook;
    eng::Event<>::Handle levelUpListener{};
    bool listening = false;
    bool broken = false;  // a child the lock needs is missing: it stays locked
};

}  // namespace Nimbrel
