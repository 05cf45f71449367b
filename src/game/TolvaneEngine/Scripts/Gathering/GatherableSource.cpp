/*
 * Carries a node through damage, drops, disappearance and regrowth. TakeHit turns damage into
 * drops and, at the maximum, starts Vanish, whose tween ends by starting RegrowAfterIdle, which
 * makes the node workable again. _currentHitPoint counts damage upwards, and staying at the
 * maximum is what blocks hits through the whole cycle. Dropped items stay in
 * _instantiatedPickables until a listener takes them or OnDestroy returns them.
 */
#include "game/TolvaneEngine/Scripts/Gathering/GatherableSource.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/async/Awaiters.h"
#include "engine/core/Random.h"
#include "game/TolvaneEngine/Scripts/Helpers/TweenHelper.h"

namespace TolvaneEngine {

namespace {

// The ground direction of a random point inside the unit circle; zero for a point at its centre.
eng::Vector3 RandomGroundDirection() {
    eng::Vector2 point;
    do {
        // Points in the square's corners are drawn again, such as (0.8, 0.8) with squared length
        // 1.28; keeping them would favour diagonal directions.
        point = {eng::Random::Range(-1.0f, 1.0f), eng::Random::Range(-1.0f, 1.0f)};
    } while (glm::dot(point, point) > 1);
    const eng::Vector3 direction(point.x, 0, point.y);
    return glm::length(direction) <= 1e-5f ? eng::Vector3(0) : glm::normalize(direction);
}

}  // namespace

void GatherableSource::TakeHit(int amount) {
    const int max = GatherableDefinition->MaxHitPoint();
    if (_currentHitPoint == max) return;
    // The sum is widened so that it cannot overflow int, then held in range: 25 damage plus 10
    // with a maximum of 30 gives 30.
    const int hitPoint =
        static_cast<int>(std::clamp<long long>(static_cast<long long>(_currentHitPoint) + amount, 0, max));
    GatherableReward reward;
    const bool dropped = GatherableDefinition->Gather(_currentHitPoint, hitPoint, reward);
    if (dropped && reward.PickablePool) {
        const eng::Vector3 at = transform().position();
        for (int i = 0; i < reward.Amount; ++i) {
            const eng::Vector3 direction = RandomGroundDirection();
            Pickable* item = reward.PickablePool->TakeFromPool();
            if (!item) continue;
            item->transform().SetPosition(at);
            _instantiatedPickables.emplace_back(*item);
            TweenHelper::Jump(item->transform(), at + direction * _pickableSpawnRadius, 2, 1, 0.3f);
        }
        GatheredPickableInstantiated.Invoke(_instantiatedPickables);
    }
    if (GatherableDefinition->UseFeedbacks) {
        // A feedback still running is finished first, so the next one does not start from a
        // half-changed scale.
        TweenHelper::CompleteAll(Visual());
        const auto& feedback =
            dropped ? GatherableDefinition->PickableSpawnedFeedback : GatherableDefinition->TakeHitFeedback;
        if (feedback) feedback->Play(Visual());
    }
    _currentHitPoint = hitPoint;
    if (hitPoint == max) {
        Depleted = true;
        Vanish();
    }
}

void GatherableSource::Vanish() {
    TweenHelper::DisappearSlowly(Visual(), GatherableDefinition->DisappearingDuration,
                                 [node = eng::Ref<GatherableSource>(*this)] {
                                     // The handle reads null if the node was destroyed during the
                                     // tween.
                                     if (!node) return;
                                     if (node->_visualTransform) node->_visualTransform->SetActive(false);
                                     node->StartTask(node->RegrowAfterIdle());
                                 });
}

eng::Task GatherableSource::RegrowAfterIdle() {
    co_await eng::WaitForSecondsRealtime(GatherableDefinition->IdleDuration);
    TweenHelper::ShowSlowly(Visual(), eng::Vector3(1), GatherableDefinition->ReappearDuration,
                            [node = eng::Ref<GatherableSource>(*this)] {
                                if (!node) return;
                                // Damage is cleared only once the node has fully grown, so hits
                                // during the growth are still ignored by TakeHit.
                                node->_currentHitPoint = 0;
                                node->Depleted = false;
                            });
}

void GatherableSource::OnDestroy() {
    // Items already inactive or being destroyed are left alone.
    for (auto& item : _instantiatedPickables)
        if (item && !item->gameObject().IsDestroying() && item->gameObject().activeSelf())
            item->ReleaseToPool();
    _instantiatedPickables.clear();
}

}  // namespace TolvaneEngine
