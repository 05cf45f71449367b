#include "game/TolvaneEngine/Scripts/Interactables/Unlocker.h"

#include <string>

#include "engine/async/Awaiters.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/TolvaneEngine/Scripts/Experimental/EditorOnlyDebugger.h"
#include "game/TolvaneEngine/Scripts/Helpers/TweenHelper.h"

namespace TolvaneEngine {

void Unlocker::Awake() {
    if (_paidResource) _collectedResource = _paidResource->RuntimeValue();
    Show();
}

void Unlocker::OnEnable() {
    // The saved amount may be restored after this zone woke up.
    if (_paidResource)
        _paidSubscription = _paidResource->ValueChanged += [this](int paid) { OnPaidRestored(paid); };
}

void Unlocker::OnDisable() {
    if (_paidResource) _paidResource->ValueChanged -= _paidSubscription;
    _paidSubscription = 0;
}

void Unlocker::Start() {
    _started = true;
    UnlockIfPaidBefore();
}

void Unlocker::OnPaidRestored(int paid) {
    if (paid == _collectedResource || IsSpending()) return;
    _collectedResource = paid;
    Show();
    if (_started) UnlockIfPaidBefore();
}

void Unlocker::UnlockIfPaidBefore() {
    // Paid in full before a restart: the scene is put back as the payment left it.
    if (_paidResource && _requiredResource > 0 && IsPaid() && !_workMultipleTimes) {
        _onUnlocked.Invoke();
        gameObject().SetActive(false);
    }
}

void Unlocker::OnTriggerEnter(eng::Collider& other) {
    auto* manager = other.gameObject().GetComponent<InventoryManager>();
    auto* spender = other.gameObject().GetComponent<ResourceSpender>();
    if (!manager || !spender) return;
    _inventoryManager = *manager;
    _resourceSpender = *spender;
    StartCheck();
}

void Unlocker::OnTriggerExit(eng::Collider& other) {
    auto* manager = other.gameObject().GetComponent<InventoryManager>();
    if (!manager || !other.gameObject().GetComponent<ResourceSpender>() || _inventoryManager != manager)
        return;
    StopSpending();
    _inventoryManager = nullptr;
    _resourceSpender = nullptr;
}

void Unlocker::StartCheck() {
    if (_waitingForPrice || _checking || IsSpending()) return;  // a second collider runs no second check
    _checking = true;
    StartTask(CheckRoutine(++_routine));
}

eng::Task Unlocker::CheckRoutine(int routine) {
    while (_inventoryManager && !_inventoryManager->IsInteractable()) {
        co_await eng::WaitForSeconds(kCheckSeconds);
        if (routine != _routine) co_return;
    }
    _checking = false;
    if (!_inventoryManager || !_neededResource || !_neededResource->Variable) co_return;
    // The count-up starts from what is paid already.
    _previousResourceSpentAmount = _collectedResource;
    TweenHelper::SpendResource(_requiredResource, _collectedResource,
                               _neededResource->Variable->RuntimeValue(), _spendingTween, _spendingSpeed,
                               _spendingSpeedCurve, [unlocker = eng::Ref<Unlocker>(*this)](int x) {
                                   if (unlocker) unlocker->SpendMoney(x);
                               });
}

void Unlocker::SpendMoney(int x) {
    if (_resourceSpender && x > _previousResourceSpentAmount) {
        // What Spend took, never what was asked: an emptied purse pays no more.
        const int taken =
            _resourceSpender->Spend(_neededResource, x - _previousResourceSpentAmount, transform());
        _previousResourceSpentAmount = x;
        SetCollected(_collectedResource + taken);
    }
    if (!IsPaid()) return;
    EditorOnlyDebugger::Log(gameObject().name() + " unlocked for " + std::to_string(_collectedResource));
    StopSpending();
    if (_workMultipleTimes) _waitingForPrice = true;
    _onUnlocked.Invoke();
    if (!_workMultipleTimes) gameObject().SetActive(false);
}

void Unlocker::SetCollected(int collected) {
    _collectedResource = collected;
    if (_paidResource) _paidResource->SetRuntimeValue(collected);
    Show();
}

void Unlocker::Show() {
    if (_resourceCountText) _resourceCountText->text = std::to_string(_requiredResource - _collectedResource);
    if (_progressBar)
        _progressBar->fillAmount = _requiredResource > 0 ? static_cast<float>(_collectedResource) /
                                                               static_cast<float>(_requiredResource)
                                                         : 1.0f;
}

void Unlocker::StopSpending() {
    if (_spendingTween.IsActive()) _spendingTween.Kill(false);
    _spendingTween = {};
    ++_routine;
    _checking = false;
}

void Unlocker::SetRequiredResource(int requiredResource) {
    StopSpending();
    _requiredResource = requiredResource;
    _previousResourceSpentAmount = 0;
    _waitingForPrice = false;
    SetCollected(0);
    if (_progressBar) _progressBar->fillAmount = 0;
    if (_inventoryManager && _resourceSpender) StartCheck();
}

}  // namespace TolvaneEngine
