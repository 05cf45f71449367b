#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/tween/Tween.h"
#include "game/TolvaneEngine/Scripts/Actors/HumanoidAnimationManager.h"
#include "game/TolvaneEngine/Scripts/Interactables/IInteractor.h"

namespace TolvaneEngine {

class WorkerManager;

// A hired hand walking between a load stop and an unload stop, waiting at each. It counts as
// interactable exactly while this component is disabled: waiting at a stop, or paused.
class WorkerMover : public eng::Component, public IInteractor {
public:
    static constexpr float kArrivalDistance = 0.1f;
    // A planned end point farther than this from the stop means the stop is out of reach.
    static constexpr float kReachTolerance = 0.5f;
    static constexpr float kRetrySeconds = 1;

    eng::Ref<eng::NavMeshAgent> _navMeshAgent;
    eng::Ref<HumanoidAnimationManager> _humanoidAnimationManager;
    eng::Vector3 _loadPoint{0}, _unloadPoint{0};
    float _loadTime = 2, _unloadTime = 2;
    bool _isCurrentDestinationLoad = true;
    std::weak_ptr<WorkerManager> _workerManager;  // told when the worker goes

    void Initialize(eng::Vector3 loadPoint, eng::Vector3 unloadPoint, float loadTime, float unloadTime);
    void Resume();
    // Stops where it stands; a resume it was waiting for is cancelled.
    void Pause();
    bool IsInteractable() const override { return !enabled(); }
    bool IsWaitingToResume() const { return _pendingResume.IsActive(); }

    void Update() override;
    void OnDestroy() override;

private:
    eng::Vector3 Stop() const { return _isCurrentDestinationLoad ? _loadPoint : _unloadPoint; }
    bool HeadForStop();
    void Arrive();

    eng::Tween _pendingResume;
    bool _unreachable = false;
    float _retryTimer = 0;
};

}  // namespace TolvaneEngine
