#include "game/TolvaneEngine/Scripts/Workers/WorkerMover.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/TolvaneEngine/Scripts/Experimental/EditorOnlyDebugger.h"
#include "game/TolvaneEngine/Scripts/Workers/WorkerManager.h"

namespace TolvaneEngine {

namespace {

std::string Describe(eng::Vector3 p) {
    return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) + ")";
}

}  // namespace

void WorkerMover::Initialize(eng::Vector3 loadPoint, eng::Vector3 unloadPoint, float loadTime,
                             float unloadTime) {
    _loadPoint = loadPoint;
    _unloadPoint = unloadPoint;
    _loadTime = loadTime;
    _unloadTime = unloadTime;
    _isCurrentDestinationLoad = true;
    Resume();
}

bool WorkerMover::HeadForStop() {
    const eng::Vector3 stop = Stop();
    const bool planned = _navMeshAgent && _navMeshAgent->SetDestination(stop);
    const eng::Vector3 end = planned ? _navMeshAgent->destination() : eng::Vector3(0);
    const eng::Vector2 gap(end.x - stop.x, end.z - stop.z);
    _unreachable = !planned || glm::length(gap) > kReachTolerance;
    if (_unreachable)
        EditorOnlyDebugger::LogError(gameObject().name() + " cannot reach its " +
                                     (_isCurrentDestinationLoad ? "load" : "unload") + " stop at " +
                                     Describe(stop) + "; trying again");
    _retryTimer = 0;
    return !_unreachable;
}

void WorkerMover::Resume() {
    _pendingResume.Kill(false);
    SetEnabled(true);
    HeadForStop();
    if (_humanoidAnimationManager) _humanoidAnimationManager->PlayMove(eng::Vector2(1, 1));
}

void WorkerMover::Pause() {
    _pendingResume.Kill(false);
    if (_navMeshAgent) _navMeshAgent->ResetPath();
    if (_humanoidAnimationManager) _humanoidAnimationManager->PlayMove(0.0f);
    SetEnabled(false);
}

void WorkerMover::Update() {
    if (_unreachable) {
        _retryTimer += eng::Time::deltaTime;
        if (_retryTimer >= kRetrySeconds) HeadForStop();
        return;
    }
    if (!_navMeshAgent || _navMeshAgent->pathPending()) return;
    if (_navMeshAgent->remainingDistance() < kArrivalDistance) Arrive();
}

void WorkerMover::Arrive() {
    const float wait = _isCurrentDestinationLoad ? _loadTime : _unloadTime;
    _pendingResume = eng::Tween::DelayedCall(
                         wait,
                         [worker = eng::Ref<WorkerMover>(*this)] {
                             if (worker) worker->Resume();
                         },
                         false)
                         .SetTarget(gameObject());
    _isCurrentDestinationLoad = !_isCurrentDestinationLoad;
    if (_humanoidAnimationManager) _humanoidAnimationManager->PlayMove(0.0f);
    SetEnabled(false);
}

void WorkerMover::OnDestroy() {
    _pendingResume.Kill(false);
    if (auto manager = _workerManager.lock()) manager->Forget(*this);
}

}  // namespace TolvaneEngine
