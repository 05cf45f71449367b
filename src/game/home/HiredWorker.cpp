#include "game/home/HiredWorker.h"

#include <algorithm>
#include <limits>

#include "engine/async/Awaiters.h"
#include "engine/core/GameObject.h"
#include "game/config/MaterialSO.h"
#include "game/core/DATA.h"
#include "game/core/GameplayManager.h"
#include "game/home/LockedWorker.h"
#include "game/home/MaterialScript/FloatingNumber.h"
#include "game/home/MaterialScript/MaterialBase.h"
#include "game/home/WorkerBuilding.h"

namespace Nimbrel {

namespace {

constexpr int kSearchEveryMs = 1000;
constexpr int kUnloadEveryMs = 100;
constexpr float kNumberHeight = 2;

}  // namespace

void HiredWorker::Start() {
    if (agent) agent->speed *= speed;
    StartTask(FindEverySecond());
}

eng::Task HiredWorker::FindEverySecond() {
    while (true) {
        FindNearestMaterial();
        co_await eng::Delay(kSearchEveryMs);
    }
}

void HiredWorker::FindNearestMaterial() {
    if (materialTypeTarget != MaterialType::Wood && DATA::d) {
        // With no request lacking material the worker keeps its own.
        if (const Storage* needed = DATA::d->MaterialNeedToForgeForRespawnMaterial())
            if (const auto raw = DATA::d->FindMaterialAccordingHasilOlah(*needed))
                materialTypeTarget = raw->materialType;
    }
    if (!isPayed) {
        targetMaterial = workerBuilding ? &workerBuilding->gameObject() : nullptr;
        return;
    }
    if (static_cast<int>(storages.size()) >= maxBag || !GameplayManager::Instance) return;
    const eng::Vector3 here = transform().position();
    eng::GameObject* nearest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (const auto& entry : GameplayManager::Instance->GetFixedEnemyList()) {
        if (!entry) continue;
        const auto* node = entry->GetComponent<MaterialBase>();
        if (!node || node->isPicked || !node->GetConfig() ||
            node->GetConfig()->materialType != materialTypeTarget)
            continue;
        const float distance = eng::Distance(here, entry->transform().position());
        if (distance < best) {
            best = distance;
            nearest = entry.get();
        }
    }
    if (!nearest) return;
    targetMaterial = nearest;
    if (nearest->transform().position() == posTemp) return;
    posTemp = nearest->transform().position();
    isMoving = false;
}

void HiredWorker::Brain() {
    if (isDropping) return;
    if (static_cast<int>(storages.size()) < maxBag) {
        Pay();
        if (!targetMaterial) return;
        const eng::Vector3 goal = targetMaterial->transform().position();
        const eng::Vector3 away = transform().position() - goal;
        const float length = glm::length(away);
        const eng::Vector3 approach = length > 1e-5f ? goal + away / length * kApproach : goal;
        if (IsNearTarget(approach)) {
            if (isPayed) GatherMaterial();
        } else {
            MoveAgent(approach);
        }
        return;
    }
    targetMaterial = nullptr;
    StopGathering();
    const eng::Vector3 unloading = workerBuilding ? workerBuilding->Logpos() : transform().position();
    if (IsNearTarget(unloading))
        StartTask(DroppingMaterial());
    else
        MoveAgent(unloading);
}

void HiredWorker::Pay() {
    if (!workerBuilding) return;
    if (workerBuilding->IsFull()) {
        isPayed = false;
        return;
    }
    if (isPayed) return;
    if (freeWorker) {
        isPayed = true;
        targetMaterial = nullptr;
    } else if (workerBuilding->ThisWorkerData().coinPayedWorker >= 1 &&
               workerBuilding->PayLabor(1, Trade())) {
        isPayed = true;
        targetMaterial = nullptr;
    }
    isMoving = false;
}

bool HiredWorker::IsNearTarget(eng::Vector3 point) {
    const bool near = eng::Distance(transform().position(), point) <= kNear;
    if (near) {
        isMoving = false;
        if (agent) agent->SetEnabled(false);
        if (animator) animator->SetBool("Move", false);
    }
    return near;
}

void HiredWorker::MoveAgent(eng::Vector3 point) {
    if (isMoving) return;
    isGathering = false;
    isMoving = true;
    if (agent) {
        agent->SetEnabled(true);
        agent->SetDestination(point);
    }
    if (animator) {
        animator->Play("Idle");
        animator->SetBool("Move", true);
    }
}

void HiredWorker::GatherMaterial() {
    if (isGathering) return;
    isGathering = true;
    if (targetMaterial) {
        const eng::Vector3 goal = targetMaterial->transform().position();
        const eng::Vector3 level(goal.x, transform().position().y, goal.z);
        if (eng::Distance(level, transform().position()) > 0) transform().LookAt(level);
    }
    if (animator) animator->Play("Gather");
}

WorkerType HiredWorker::Trade() const {
    const LockedWorker* lock = workerBuilding ? workerBuilding->lockedWorker.get() : nullptr;
    return lock ? lock->workerType : WorkerType::Woodcutter;
}

void HiredWorker::StopGathering() {
    if (!isGathering) return;
    isGathering = false;
    if (animator) animator->Play("Idle");
}

eng::Task HiredWorker::DroppingMaterial() {
    if (isDropping) co_return;
    isPayed = false;
    isDropping = true;
    while (!storages.empty()) {
        // A full hut takes nothing: the worker keeps the rest and waits.
        if (!workerBuilding || !workerBuilding->AddToStorage(storages.front())) break;
        const auto material = storages.front().GetMaterial();
        storages.erase(storages.begin());
        const eng::Vector3 at = transform().position();
        FloatingNumber::Show(materialNum, {at.x, kNumberHeight, at.z}, "+1", material ? material->icon : "");
        co_await eng::Delay(kUnloadEveryMs);
    }
    isDropping = false;
}

void HiredWorker::SetWorkerBuilding(WorkerBuilding& building) {
    workerBuilding = building;
}

void HiredWorker::AddStorage(const Storage& entry) {
    storages.push_back(entry);
}

void HiredWorker::RemoveStorage(const Storage& entry) {
    if (const auto found = std::ranges::find(storages, entry); found != storages.end()) storages.erase(found);
}

}  // namespace Nimbrel
