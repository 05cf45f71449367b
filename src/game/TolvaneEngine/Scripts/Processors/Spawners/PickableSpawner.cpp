/*
 * Takes an item from the pool once per period, sends it jumping to the next free slot of the pile,
 * and hands items out again from the top. The pile's count drives both the capacity limit and the
 * slot choice, so making room by taking products restarts production.
 */
#include "game/TolvaneEngine/Scripts/Processors/Spawners/PickableSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/TolvaneEngine/Scripts/Experimental/EditorOnlyDebugger.h"
#include "game/TolvaneEngine/Scripts/Helpers/TolvaneHelper.h"
#include "game/TolvaneEngine/Scripts/Helpers/TweenHelper.h"
#include "game/TolvaneEngine/Scripts/Pools/PickablePool.h"

namespace TolvaneEngine {

void PickableSpawner::Update() {
    // A 2 by 2 layout 4 high stops at 16 items. The timer pauses while the pile is full and keeps
    // the time already gathered.
    if (_spawnedPickables.Count() >= _definition->SpawningLayout.GetCapacity()) return;
    _currentTimer += eng::Time::deltaTime;
    // The added 1 keeps the divisor above zero before any upgrade: an interval of 1 lasts 1 second
    // at first, 0.5 after one upgrade.
    if (_currentTimer < _definition->SpawnInterval / static_cast<float>(_workSpeedMultiplier + 1)) return;
    // Reset before the pool is asked, so a failed take waits a whole period instead of retrying
    // and logging every frame.
    _currentTimer = 0;
    const auto& kind = _definition->SpawningPickable;
    Pickable* item = kind->Pool ? kind->Pool->TakeFromPool() : nullptr;
    if (!item) {
        EditorOnlyDebugger::LogError(gameObject().name() +
                                     " got nothing from its pool; the period is skipped");
        return;
    }
    item->transform().SetPositionAndRotation(transform().position(), eng::IdentityRotation());
    eng::Transform& point = _spawnedPickables.PointOr(*this);
    // The count is read before the push, so the first item gets index 0.
    const eng::Vector3 slot =
        point.position() +
        point.rotation() * TolvaneHelper::GetPoint(_spawnedPickables.Count(), _definition->SpawningLayout);
    TweenHelper::Jump(item->transform(), slot, _definition->JumpDuration);
    // Pushed while still jumping, so GetProduct can hand out an item that has not landed.
    _spawnedPickables.Push(*item);
}

void PickableSpawner::SetStockpilePoint(eng::Transform& stockpilePoint) {
    _spawnedPickables.Point = stockpilePoint.gameObject();
}

std::shared_ptr<PickableDefinition> PickableSpawner::ProductType() const {
    return _definition->SpawningPickable;
}

float PickableSpawner::InventoryFeedingInterval() const {
    return _definition->InventoryFeedingInterval;
}

Pickable* PickableSpawner::GetProduct() {
    return _spawnedPickables.Pop();
}

}  // namespace TolvaneEngine
