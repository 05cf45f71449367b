#include "game/home/WorkerBuilding.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Prefabs.h"
#include "engine/async/Awaiters.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PauseOwner.h"
#include "engine/render/WorldLabel.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIParticleEmitter.h"
#include "game/combat/RES.h"
#include "game/config/MaterialSO.h"
#include "game/core/DATA.h"
#include "game/core/GameplayManager.h"
#include "game/core/SFXManager.h"
#include "game/core/UICurrencyManager.h"
#include "game/home/BagSystem.h"
#include "game/home/BaseCampManager.h"
#include "game/home/HiredWorker.h"
#include "game/home/LockedWorker.h"
#include "game/home/MaterialScript/MaterialBase.h"
#include "game/home/MaterialScript/MaterialController.h"
#include "game/home/MaterialThrow.h"

namespace Nimbrel {

namespace {

constexpr float kArcHeight = 2;  // of a unit thrown to the player
constexpr float kFadeSeconds = 0.2f;
constexpr int kClearWaitMs = 200;
constexpr int kClearEveryMs = 300;
constexpr int kSummonDelayMs = 1000;
constexpr int kPanelDelayMs = 1500;
constexpr int kBurstDelayMs = 200;
constexpr int kPutSoundDelayMs = 200;

template <class T>
T* At(eng::GameObject* root, std::string_view path) {
    eng::Transform* found = root ? root->transform().Find(path) : nullptr;
    return found ? found->gameObject().GetComponent<T>() : nullptr;
}

eng::GameObject* ChildAt(const eng::Transform& parent, int index) {
    return index < parent.childCount() ? &parent.GetChild(index).gameObject() : nullptr;
}

std::string Count(std::size_t count, int of) {
    return std::to_string(count) + " / " + std::to_string(of);
}

}  // namespace

void WorkerBuilding::Awake() {
    StartTask(ClearGround());
}

void WorkerBuilding::Start() {
    const eng::GameObject* stock = ChildAt(transform(), 0);
    maxlog = stock ? stock->transform().childCount() : 0;
    lockedWorker = gameObject().GetComponentInChildren<LockedWorker>();
    ClampSavedPool();
}

void WorkerBuilding::ClampSavedPool() {
    WorkerData& saved = ThisWorkerData();
    const int pool = std::clamp(saved.coinPayedWorker, 0, maxPay);
    if (pool == saved.coinPayedWorker) return;
    eng::Log::Warning("Worker hut '" + NameWorker + "': saved pool " + std::to_string(saved.coinPayedWorker) +
                      " is outside 0 to " + std::to_string(maxPay) + "; kept at " + std::to_string(pool));
    saved.coinPayedWorker = pool;
    if (DATA::d) DATA::d->SaveData();
}

eng::Task WorkerBuilding::ClearGround() {
    co_await RemoveNearestItem();
    while (true) {
        co_await eng::Delay(kClearEveryMs - kClearWaitMs);
        co_await RemoveNearestItem();
    }
}

eng::Task WorkerBuilding::RemoveNearestItem() {
    co_await eng::Delay(kClearWaitMs);
    const auto list = RES::EnemyList();
    std::vector<eng::GameObject*> near;
    for (const auto& entry : list->items)
        if (entry && entry->GetComponent<MaterialBase>() &&
            eng::Distance(entry->transform().position(), transform().position()) <= kClearRadius)
            near.push_back(entry.get());
    for (eng::GameObject* node : near) {
        list->Remove(node);
        eng::Object::Destroy(*node);
    }
    isReady = true;
}

WorkerData& WorkerBuilding::ThisWorkerData() {
    if (!DATA::d) return unsaved;
    return DATA::d->playerData.FindWorkerData(NameWorker);
}

eng::Vector3 WorkerBuilding::Logpos() const {
    const eng::GameObject* point = ChildAt(transform(), 2);
    return point ? point->transform().position() : transform().position();
}

bool WorkerBuilding::AddToStorage(const Storage& unit) {
    if (IsFull()) return false;
    storages.push_back(unit);
    updateLogDisplay();
    return true;
}

void WorkerBuilding::updateLogDisplay() {
    if (lockedWorker) lockedWorker->UpdateTextForStorage();
    const eng::GameObject* stock = ChildAt(transform(), 0);
    if (!stock || maxlog <= 0 || maxStorage <= 0) return;
    const float perPiece = static_cast<float>(maxStorage) / static_cast<float>(maxlog);
    const auto shown = static_cast<int>(std::floor(static_cast<float>(storages.size()) / perPiece));
    for (int i = 0; i < stock->transform().childCount(); ++i)
        stock->transform().GetChild(i).gameObject().SetActive(i < shown);
}

bool WorkerBuilding::SpawnFull() {
    if (!BagSystem::Instance || !BagSystem::Instance->CheckBagFull(1)) return false;
    if (!spawnFull) {
        const auto* hub = GameplayManager::Instance.get();
        if (hub && hub->numberMaxBag) hub->numberMaxBag->Spawn(transform().position(), "Bag is full!");
        spawnFull = true;
    }
    return true;
}

void WorkerBuilding::PlayerTake() {
    if (storages.empty() || SpawnFull()) return;
    spawnFull = false;
    const auto material = storages.front().GetMaterial();
    if (!material) {
        eng::Log::Error("Worker hut '" + NameWorker + "': no material '" + storages.front().materialSO + "'");
        storages.erase(storages.begin());
        updateLogDisplay();
        return;
    }
    if (BagSystem::Instance) BagSystem::Instance->AddBag(1, *material);
    DropMaterialToPlayer();
    storages.erase(storages.begin());
    updateLogDisplay();
}

void WorkerBuilding::DropMaterialToPlayer() {
    const auto material = storages.empty() ? nullptr : storages.front().GetMaterial();
    const eng::GameObject* stock = ChildAt(transform(), 0);
    const eng::GameObject* first = stock ? ChildAt(stock->transform(), 0) : nullptr;
    const auto* field = MaterialController::Instance.get();
    const eng::GameObject* player = field ? field->Player() : nullptr;
    if (!material || !first || !player) return;
    const eng::Vector3 start = first->transform().position();
    const eng::Vector3 target = player->transform().position();
    MaterialThrow::Throw(*material, start, target, kArcHeight);
    StartTask(PutSoundAfter(kPutSoundDelayMs));
}

eng::Task WorkerBuilding::PutSoundAfter(int milliseconds) {
    co_await eng::Delay(milliseconds);
    if (BaseCampManager::Instance) BaseCampManager::Instance->PlayPutSFX();
}

void WorkerBuilding::ShowUnlockPanel(bool showIT) {
    StartTask(UnlockPanelRoutine(showIT));
}

eng::Task WorkerBuilding::UnlockPanelRoutine(bool showIT) {
    SFXManager::PlayIfAny("Revive");
    auto* group = UnlockPanel ? UnlockPanel->GetComponent<eng::CanvasGroup>() : nullptr;
    if (!group) co_return;
    if (!showIT) {
        eng::Tween::Fade(*group, 0, kFadeSeconds).SetUpdate(true);
        group->blocksRaycasts = false;
        co_return;
    }
    co_await eng::Delay(kPanelDelayMs);
    if (!UnlockPanel) co_return;
    eng::Tween::Fade(*group, 1, kFadeSeconds).SetUpdate(true);
    group->blocksRaycasts = true;
    co_await eng::Delay(kBurstDelayMs);
    if (auto* burst = At<eng::UIParticleEmitter>(UnlockPanel.get(), "Anim")) burst->Play();
}

void WorkerBuilding::SummmonWorker(bool /*showpanel*/) {
    if (isSummoned) return;
    isSummoned = true;
    StartTask(Summon());
}

eng::Task WorkerBuilding::Summon() {
    co_await eng::Delay(kSummonDelayMs);
    const eng::Vector3 at = transform().position() + 2.0f * transform().forward();
    eng::GameObject* copy = eng::Instantiate(workerPrefab, at);
    auto* worker = copy ? copy->GetComponent<HiredWorker>() : nullptr;
    if (!worker) {
        eng::Log::Error("Worker hut '" + NameWorker + "': no hired worker template '" + workerPrefab + "'");
        co_return;
    }
    worker->SetWorkerBuilding(*this);
    workerType = worker->materialTypeTarget;
    SetPlaneLabel(Count(storages.size(), maxStorage));
}

void WorkerBuilding::ShowBuy(int price, bool ableToBuy, std::function<void()> callback) {
    eng::GameObject* panel = BuyWorkerPanel.get();
    if (!panel) {
        eng::Log::Error("Worker hut '" + NameWorker + "': no hire dialog");
        return;
    }
    panel->SetActive(true);
    eng::GameObject* popup = ChildAt(panel->transform(), 1);
    if (auto* title = At<eng::Text>(popup, "Title")) title->text = "Hire " + NameWorker + " Worker?";
    if (auto* label = At<eng::Text>(popup, "ButtonBuy/Price")) label->text = std::to_string(price) + " gold";
    auto* buy = At<eng::Button>(popup, "ButtonBuy");
    auto* close = At<eng::Button>(panel, "CloseButton");
    const eng::Ref<WorkerBuilding> self(this);
    if (close) {
        close->onClick.RemoveAllListeners();
        close->onClick.AddListener([self] {
            if (self) self->CloseBuy();
        });
    }
    if (buy) {
        buy->onClick.RemoveAllListeners();
        eng::GameObject* captionObject = ChildAt(buy->transform(), 2);
        auto* caption = captionObject ? captionObject->GetComponent<eng::Text>() : nullptr;
        buy->interactable = ableToBuy;
        if (caption) caption->text = ableToBuy ? "Buy" : "Not Enough Gold";
        if (ableToBuy)
            buy->onClick.AddListener([self, price, callback] {
                if (self) self->Buy(price, callback);
            });
    }
    Pause(true);
}

void WorkerBuilding::Buy(int price, const std::function<void()>& callback) {
    if (!DATA::d) return;
    PlayerData& record = DATA::d->playerData;
    // The purse may have changed since the dialog opened.
    if (record.currency.coin < price) {
        eng::Log::Warning("Worker hut '" + NameWorker + "': " + std::to_string(record.currency.coin) +
                          " coins do not buy it for " + std::to_string(price));
        ShowBuy(price, false, callback);
        return;
    }
    ThisWorkerData();
    record.ModifyWorkerDataUnlock(NameWorker, true);
    record.ModifyCoin(-price);
    DATA::d->SaveData();
    CloseBuy();
    if (callback) callback();
    if (UICurrencyManager::Instance) UICurrencyManager::Instance->RefreshCurrency();
}

void WorkerBuilding::CloseBuy() {
    if (BuyWorkerPanel) BuyWorkerPanel->SetActive(false);
    Pause(false);
}

void WorkerBuilding::Pause(bool pause) {
    if (pause)
        eng::PauseOwner::Request(*this, 0);
    else
        eng::PauseOwner::Release(*this);
}

void WorkerBuilding::PlaceCoin(int pay, WorkerType /*type*/) {
    if (!DATA::d) return;
    PlayerData& record = DATA::d->playerData;
    const int pool = ThisWorkerData().coinPayedWorker;
    if (record.currency.coin <= 0 || pool >= maxPay) return;
    const int paid = std::min(pay, maxPay - pool);
    record.ModifyWorkerDataCoin(NameWorker, pool + paid);
    record.ModifyCoin(-paid);
    DATA::d->SaveData();
    if (UICurrencyManager::Instance) UICurrencyManager::Instance->RefreshCurrency();
}

bool WorkerBuilding::PayLabor(int pay, WorkerType /*type*/) {
    const int pool = ThisWorkerData().coinPayedWorker;
    // The trip is paid from the pool; the player's own purse plays no part.
    const bool charged = pool >= pay;
    if (charged) {
        if (DATA::d) DATA::d->playerData.ModifyWorkerDataCoin(NameWorker, pool - pay);
        SetPlaneLabel(Count(static_cast<std::size_t>(pool - pay), maxPay));
        if (eng::Transform* plane = transform().Find("Plane"))
            if (eng::GameObject* marker = ChildAt(*plane, 1)) marker->SetActive(true);
    }
    if (UICurrencyManager::Instance) UICurrencyManager::Instance->RefreshCurrency();
    if (DATA::d) DATA::d->SaveData();
    return charged;
}

void WorkerBuilding::SetPlaneLabel(std::string text) {
    eng::Transform* plane = transform().Find("Plane");
    eng::GameObject* label = plane ? ChildAt(*plane, 0) : nullptr;
    if (auto* world = label ? label->GetComponent<eng::WorldLabel>() : nullptr) world->text = std::move(text);
}

}  // namespace Nimbrel
