/*
 * Turns an income into an icon that bursts out of a screen point, or into an immediate credit when
 * no icon can fly. Play hands the amount to a pooled icon through Initialize, and the end of the
 * tween calls OnMoveSequenceEnded, which credits it. The counter is set from outside by the
 * ResourceTargetImage that is enabled.
 */
#include "game/TolvaneEngine/Scripts/Economy/FloatingImageResourceAnimator.h"

#include <cmath>
#include <stdexcept>

#include "engine/assets/Resources.h"
#include "engine/core/Random.h"
#include "game/TolvaneEngine/Scripts/Economy/AnimatedResourceEntity.h"
#include "game/TolvaneEngine/Scripts/Economy/ResourceTargetImage.h"
#include "game/TolvaneEngine/Scripts/Experimental/EditorOnlyDebugger.h"
#include "game/TolvaneEngine/Scripts/Helpers/TweenHelper.h"
#include "game/TolvaneEngine/Scripts/Pools/AnimatedResourceEntityPool.h"

namespace TolvaneEngine {

void FloatingImageResourceAnimator::Play(eng::Vector3 screenSpacePosition, int resourceAmount) {
    if (!_resource) return;
    // The pool is asked only when there is a counter, so no icon is taken out that could not be
    // sent anywhere.
    AnimatedResourceEntity* icon = ResourceTargetImage && animatedResourceEntityPool
                                       ? animatedResourceEntityPool->TakeFromPool()
                                       : nullptr;
    if (!icon) {
        // A missing counter is an ordinary case and stays unlogged; the error is for a counter
        // without a pool or an icon.
        if (ResourceTargetImage)
            EditorOnlyDebugger::LogError(name + " has no icon to fly; income credited at once");
        _resource->SetRuntimeValue(_resource->RuntimeValue() + resourceAmount);
        return;
    }
    icon->Initialize(_resource, resourceAmount, *ResourceTargetImage, animatedResourceEntityPool,
                     screenSpacePosition);
    const float angle = eng::Random::Range(0.0f, 6.2831853f);
    // The square root spreads the points evenly over a disc of radius 100: a draw of 0.25 gives
    // 50, so a quarter of them fall in the inner quarter of the area.
    const float radius = std::sqrt(eng::Random::Range(0.0f, 1.0f)) * 100;
    const eng::Vector3 burst =
        icon->transform().position() + eng::Vector3(std::cos(angle), std::sin(angle), 0) * radius;
    TweenHelper::MoveUI(icon->transform(), burst, _visualizationDuration,
                        [entity = eng::Ref<AnimatedResourceEntity>(icon)] {
                            // An icon destroyed on the way was already credited by its OnDestroy.
                            if (entity) entity->OnMoveSequenceEnded();
                        });
}

void from_json(const eng::Json& json, FloatingImageResourceAnimator& animator) {
    const std::string pool = json.at("pool").get<std::string>();
    animator.animatedResourceEntityPool = eng::Resources::Load<AnimatedResourceEntityPool>(pool);
    if (!animator.animatedResourceEntityPool) throw std::runtime_error("missing pool " + pool);
    const std::string resource = json.at("resource").get<std::string>();
    animator._resource = eng::Resources::Load<IntVariable>(resource);
    if (!animator._resource) throw std::runtime_error("missing variable " + resource);
    animator._visualizationDuration = json.value("visualizationDuration", 1.0f);
}

}  // namespace TolvaneEngine
