#include "game/home/LockedWorker.h"

#include "engine/async/Awaiters.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/WorldLabel.h"
#include "game/core/DATA.h"
#include "game/home/WorkerBuilding.h"
#include "game/meta/LevelUpManager.h"

namespace Nimbrel {

namespace {

constexpr int kTakeEveryMs = 100;
constexpr int kPayEveryMs = 200;

eng::GameObject* ChildAt(const eng::Transform* parent, int index) {
    return parent && index < parent->childCount() ? &parent->GetChild(index).gameObject() : nullptr;
}

}  // namespace

void LockedWorker::Start() {
    eng::GameObject* labelObject = ChildAt(&transform(), 0);
    label = labelObject ? labelObject->GetComponent<eng::WorldLabel>() : nullptr;
    buyMarker = ChildAt(&transform(), 1);
    unlockedLook = ChildAt(transform().parent(), 0);
    lockedLook = ChildAt(transform().parent(), 1);
    if (!workerBuilding || !label || !buyMarker || !unlockedLook || !lockedLook || !slider) {
        eng::Log::Error("Worker hut lock '" + gameObject().name() +
                        "': its hut, label, buy marker, looks or bar are missing; it stays locked");
        broken = true;
        return;
    }
    if (LevelUpManager::Instance) {
        levelUpListener = LevelUpManager::Instance->AddListenerClaim([self = eng::Ref<LockedWorker>(this)] {
            if (self) self->Initialize();
        });
        listening = true;
    }
    InitializeStart();
}

void LockedWorker::OnDestroy() {
    if (listening && LevelUpManager::Instance) LevelUpManager::Instance->RemoveListenerClaim(levelUpListener);
}

void LockedWorker::Initialize(bool show) {
    if (broken) return;
    SetSlider();
    if (CheckUnlock(show)) return;
    HasReachLevel(show);
}

bool LockedWorker::IsUnlocked() const {
    return !broken && workerBuilding && workerBuilding->ThisWorkerData().unlockWorker;
}

bool LockedWorker::CheckUnlock(bool show) {
    if (!IsUnlocked()) return false;
    unlockedLook->SetActive(true);
    lockedLook->SetActive(false);
    UpdateTextForStorage();
    workerBuilding->SummmonWorker(show);
    return true;
}

bool LockedWorker::HasReachLevel(bool show) {
    reached = false;
    const int level = DATA::d ? DATA::d->playerData.level : 0;
    if (level < unlockLevel) {
        SetLabel("Level " + std::to_string(unlockLevel));
        return false;
    }
    buyMarker->SetActive(true);
    SetLabel("Buy For " + std::to_string(unlockCost));
    reached = true;
    if (show && !alreadyShowed) workerBuilding->ShowUnlockPanel(true);
    alreadyShowed = true;
    return true;
}

void LockedWorker::SetSlider() {
    slider->SetMinValue(0);
    slider->SetMaxValue(1);
    slider->SetValue(0);
}

void LockedWorker::UpdateTextForStorage() {
    if (!workerBuilding) return;
    SetLabel(std::to_string(workerBuilding->GetStorages().size()) + " / " +
             std::to_string(workerBuilding->GetMaxStorage()));
}

void LockedWorker::SetLabel(std::string text) {
    if (label) label->text = std::move(text);
}

void LockedWorker::OnTriggerEnter(eng::Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    eng::Log::Info("Player enter");
    PlayerTouch = true;
}

void LockedWorker::OnTriggerExit(eng::Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    PlayerTouch = false;
    isBuying = false;
    isPaying = false;
    if (slider) slider->SetValue(0);
}

void LockedWorker::Update() {
    if (broken) return;
    PlayerTakeStorages();
    HireWorker();
}

void LockedWorker::HireWorker() {
    if (IsUnlocked() || isBuying || !reached || !PlayerTouch) return;
    slider->SetValue(slider->value() + eng::Time::deltaTime / timer);
    if (slider->value() < slider->maxValue()) return;
    isBuying = true;
    const int coin = DATA::d ? DATA::d->playerData.currency.coin : 0;
    workerBuilding->ShowBuy(unlockCost, coin >= unlockCost, [self = eng::Ref<LockedWorker>(this)] {
        if (self) self->InitializeStart();
    });
}

void LockedWorker::PlayerTakeStorages() {
    if (!PlayerTouch || !IsUnlocked() || istaking) return;
    StartTask(Take());
}

eng::Task LockedWorker::Take() {
    istaking = true;
    workerBuilding->PlayerTake();
    UpdateTextForStorage();
    co_await eng::Delay(kTakeEveryMs);
    istaking = false;
}

void LockedWorker::PayWorker() {
    if (!PlayerTouch || !IsUnlocked() || isPaying) return;
    StartTask(Pay());
}

eng::Task LockedWorker::Pay() {
    isPaying = true;
    workerBuilding->PlaceCoin(1, workerType);
    CheckUnlock();
    co_await eng::Delay(kPayEveryMs);
    isPaying = false;
}

}  // namespace Nimbrel
