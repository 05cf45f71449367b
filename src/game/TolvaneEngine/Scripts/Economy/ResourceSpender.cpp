/*
 * Takes payments out of a definition's variable and, every few payments, throws an item from the
 * matching pool towards the target. The variable changes before the throw, so a missing pool or
 * item does not alter the amount returned. Awake builds the map from definition to pool that Throw
 * searches.
 */
#include "game/TolvaneEngine/Scripts/Economy/ResourceSpender.h"

#include <algorithm>
#include <string>

#include "engine/core/Ref.h"
#include "game/TolvaneEngine/Scripts/Experimental/EditorOnlyDebugger.h"
#include "game/TolvaneEngine/Scripts/Helpers/TweenHelper.h"
#include "game/TolvaneEngine/Scripts/Pools/PickablePool.h"

namespace TolvaneEngine {

void ResourceSpender::Awake() {
    _spendableResources.clear();
    for (const auto& pool : _spendablePickables)
        if (pool) _spendableResources[pool->PickableDefinition()] = pool;
}

int ResourceSpender::Spend(const std::shared_ptr<PickableDefinition>& definition, int amount,
                           eng::Transform& moneyTargetPoint) {
    if (!definition || !definition->Variable) {
        EditorOnlyDebugger::LogError("nothing to spend from: the definition has no variable");
        return 0;
    }
    if (amount < 0) {
        EditorOnlyDebugger::LogError("cannot spend a negative amount " + std::to_string(amount) + " of " +
                                     definition->name);
        return 0;
    }
    IntVariable& variable = *definition->Variable;
    // With 30 held and 50 asked this takes 30. With -5 held the inner max gives 0, so a negative
    // balance is left as it is.
    const int taken = std::min(amount, std::max(0, variable.RuntimeValue()));
    // Runs for a payment of 0 too, so ValueChanged is raised for it as well.
    variable.SetRuntimeValue(variable.RuntimeValue() - taken);
    if (taken == 0) return 0;
    const int rate = std::clamp(_visualFeedbackSpawnRate, 0, VISUAL_FEEDBACK_SPAWN_RATE_MAX);
    // A rate of 40 throws on every payment, 20 on every 21st and 0 on every 41st. The count is
    // shared by all definitions, and payments that took nothing do not advance it.
    if (++_spawnCount >= VISUAL_FEEDBACK_SPAWN_RATE_MAX + 1 - rate) {
        _spawnCount = 0;
        Throw(definition, moneyTargetPoint);
    }
    return taken;
}

void ResourceSpender::Throw(const std::shared_ptr<PickableDefinition>& definition, eng::Transform& target) {
    // A difference in size shows that the map does not match the list, for example when pools were
    // added after Awake.
    if (_spendableResources.size() != _spendablePickables.size()) Awake();
    auto pool = _spendableResources.find(definition);
    if (pool == _spendableResources.end() || !pool->second) {
        EditorOnlyDebugger::LogError(definition->name + " has no pool here; nothing is thrown");
        return;
    }
    Pickable* item = pool->second->TakeFromPool();
    if (!item) return;
    item->transform().SetPosition(transform().position());
    TweenHelper::Jump(item->transform(), target.position(), _jumpHeight, 1, _jumpDuration,
                      [thrown = eng::Ref<Pickable>(item)] {
                          if (thrown) thrown->ReleaseToPool();
                      });
}

}  // namespace TolvaneEngine
