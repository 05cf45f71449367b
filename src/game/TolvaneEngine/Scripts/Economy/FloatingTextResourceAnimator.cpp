/*
 * Shows an amount as a label that rises and drifts sideways. Play takes a label from the pool,
 * places and turns it, then starts a tween whose completion gives it back. Without a pool or a
 * free label nothing is shown.
 */
#include "game/TolvaneEngine/Scripts/Economy/FloatingTextResourceAnimator.h"

#include <stdexcept>

#include "engine/assets/Resources.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/TolvaneEngine/Scripts/Pools/TextPool.h"

namespace TolvaneEngine {

void FloatingTextResourceAnimator::Play(eng::Transform& feedbackStartTransform,
                                        eng::Transform& cameraTransform, int increaseAmount) {
    eng::FloatingText* label = TextPool ? TextPool->TakeFromPool() : nullptr;
    if (!label) return;
    label->text = std::to_string(increaseAmount);
    eng::Transform& t = label->transform();
    t.SetPosition(feedbackStartTransform.position() + eng::kVectorUp);
    // Aiming at a point far ahead of the camera leaves neighbouring labels nearly parallel.
    t.LookAt(cameraTransform.position() + cameraTransform.forward() * 500.0f);
    // With the default range of 0.5 and 1.5 the label ends 1.5 higher and up to 0.5 to either side
    // along the start's right axis.
    const float sideways = eng::Random::Range(-TextFloatingRandomRange.x, TextFloatingRandomRange.x);
    const eng::Vector3 target =
        t.position() + eng::kVectorUp * TextFloatingRandomRange.y + feedbackStartTransform.right() * sideways;
    // The weak pointer does not keep the pool alive for the flight, so both pool and label are
    // checked on completion.
    eng::Tween::Move(t, target, FloatingDuration)
        .OnComplete([pool = std::weak_ptr<TolvaneEngine::TextPool>(TextPool),
                     text = eng::Ref<eng::FloatingText>(label)] {
            auto alive = pool.lock();
            if (alive && text) alive->PutBackToPool(*text);
        });
}

void from_json(const eng::Json& json, FloatingTextResourceAnimator& animator) {
    const std::string pool = json.at("pool").get<std::string>();
    animator.TextPool = eng::Resources::Load<TextPool>(pool);
    if (!animator.TextPool) throw std::runtime_error("missing pool " + pool);
    // Without "range" the animator keeps the values it already has.
    if (json.contains("range"))
        animator.TextFloatingRandomRange = {json["range"][0].get<float>(), json["range"][1].get<float>()};
    animator.FloatingDuration = json.value("duration", 1.0f);
}

}  // namespace TolvaneEngine
