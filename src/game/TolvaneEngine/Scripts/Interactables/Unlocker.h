#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/ListenerList.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/TolvaneEngine/Scripts/Data/IntVariable.h"
#include "game/TolvaneEngine/Scripts/Economy/ResourceSpender.h"
#include "game/TolvaneEngine/Scripts/Inventory/InventoryManager.h"
#include "game/TolvaneEngine/Scripts/Pickables/PickableDefinition.h"

namespace TolvaneEngine {

// A pay zone: a payer standing still inside pays its price bit by bit, with a counter and a
// progress bar; when all is paid the scene event fires. What was paid stays paid, across visits
// and, through `_paidResource`, across restarts.
class Unlocker : public eng::Component {
public:
    static constexpr float kCheckSeconds = 0.1f;

    eng::ListenerList<> _onUnlocked;
    eng::Ref<eng::Text> _resourceCountText;
    eng::Ref<eng::Image> _progressBar;
    std::shared_ptr<PickableDefinition> _neededResource;
    eng::Ease _spendingSpeedCurve = eng::Ease::Linear;
    float _spendingSpeed = 2;
    int _requiredResource = 100;
    bool _workMultipleTimes = false;
    std::shared_ptr<IntVariable> _paidResource;  // the saved amount paid so far; may be empty

    int CollectedResource() const { return _collectedResource; }
    bool IsSpending() const { return _spendingTween.IsActive(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnTriggerEnter(eng::Collider& other) override;
    void OnTriggerExit(eng::Collider& other) override;

    // A new price; the payment starts over.
    void SetRequiredResource(int requiredResource);
    void SpendMoney(int x);
    void StopSpending();

private:
    eng::Task CheckRoutine(int routine);
    void OnPaidRestored(int paid);
    void UnlockIfPaidBefore();
    void StartCheck();
    void Show();
    void SetCollected(int collected);
    bool IsPaid() const { return _collectedResource >= _requiredResource; }

    eng::Ref<InventoryManager> _inventoryManager;
    eng::Ref<ResourceSpender> _resourceSpender;
    eng::Tween _spendingTween;
    int _routine = 0;  // the running check routine's number; a new number ends the old one
    bool _checking = false;
    bool _waitingForPrice = false;  // paid, and working again only once a new price is set
    bool _started = false;
    int _paidSubscription = 0;
    int _previousResourceSpentAmount = 0;
    int _collectedResource = 0;
};

}  // namespace TolvaneEngine
