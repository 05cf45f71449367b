/*
 * Wraps the engine's tweens in the motions the game reuses, such as jumps, shrinking away, growing
 * back and counting a number. Calls start tweens and return at once, so what must follow the
 * motion belongs in a completion callback. Callbacks built here hold an eng::Ref instead of a
 * plain reference, since the object may be destroyed before the tween ends.
 */
#include "game/TolvaneEngine/Scripts/Helpers/TweenHelper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tweens.h"
#include "game/TolvaneEngine/Scripts/Pickables/Pickable.h"

namespace TolvaneEngine {

using eng::Ease;
using eng::Tween;
using eng::Vector3;

namespace {

std::function<void()> Deactivates(eng::Transform& transform) {
    return [object = eng::Ref<eng::GameObject>(transform.gameObject())] {
        if (object) object->SetActive(false);
    };
}

}  // namespace

void TweenHelper::Jump(eng::Transform& item, Vector3 target, float duration) {
    Tween::Jump(item, target, 1, 1, duration);
    Tween::LocalRotate(item, Vector3(0, 180, 0), duration);
}

Tween TweenHelper::Jump(eng::Transform& transform, Vector3 targetPoint, float jumpPower, int numJumps,
                        float duration) {
    // Linear easing is this overload's own; the one with a callback keeps the default ease.
    return Tween::Jump(transform, targetPoint, jumpPower, numJumps, duration).SetEase(Ease::Linear);
}

Tween TweenHelper::Jump(eng::Transform& transform, Vector3 targetPoint, float jumpPower, int numJumps,
                        float duration, Callback onComplete) {
    return Tween::Jump(transform, targetPoint, jumpPower, numJumps, duration)
        .OnComplete(std::move(onComplete));
}

Tween TweenHelper::Jump(eng::Transform& transform, eng::Transform& targetPoint) {
    return Tween::Jump(transform, targetPoint.position(), 1, 1, 1);
}

void TweenHelper::SetParentAndJump(eng::Transform& transform, eng::Transform& to, Callback onJumped) {
    // The parent is set first because the jump aims at the local origin, which is then the
    // position of `to`.
    transform.SetParent(&to, true);
    auto jump = Tween::LocalJump(transform, Vector3(0), 1, 1, 0.4f);
    if (onJumped) jump.OnComplete(std::move(onJumped));
    // The shrink and the jump run together for 0.4 s, each with its own completion callback.
    Tween::Scale(transform, 0.00001f, 0.4f).SetEase(Ease::InBack, 5).OnComplete(Deactivates(transform));
}

// The shrink starts only after the landing, so a jump of 0.5 s is followed by the item's return to
// its pool at 0.7 s.
eng::Sequence TweenHelper::JumpToDisappearIntoPool(Pickable& pickable, Vector3 targetPoint, float jumpPower,
                                                   int numJumps, float duration) {
    eng::Transform& transform = pickable.transform();
    return eng::Sequence::Create()
        .Append(Jump(transform, targetPoint, jumpPower, numJumps, duration))
        .Append(DisappearSlowlyToPool(pickable))
        .SetTarget(transform);
}

Tween TweenHelper::DisappearSlowlyToPool(Pickable& pickable) {
    return Tween::Scale(pickable.transform(), kVanishedScale, 0.2f)
        .OnComplete([item = eng::Ref<Pickable>(pickable)] {
            if (item) item->ReleaseToPool();
        });
}

void TweenHelper::DisappearSlowly(eng::Transform& transform) {
    Tween::Scale(transform, kVanishedScale, 0.2f).OnComplete(Deactivates(transform));
}

// Unlike the shorter overload this leaves the object active; deactivating it is up to the
// callback, as in GatherableSource::Vanish.
void TweenHelper::DisappearSlowly(eng::Transform& transform, float duration, Callback onCompleted) {
    auto shrink = Tween::Scale(transform, kVanishedScale, duration).SetEase(Ease::InBack, 2);
    if (onCompleted) shrink.OnComplete(std::move(onCompleted));
}

void TweenHelper::ShowSlowly(eng::Transform& transform, Vector3 targetScale, float duration,
                             Callback onComplete) {
    // The object may have been deactivated after shrinking, so it is activated before it grows.
    transform.gameObject().SetActive(true);
    auto grow = Tween::Scale(transform, targetScale, duration).SetEase(Ease::OutBack, 2);
    if (onComplete) grow.OnComplete(std::move(onComplete));
}

// With a duration of 1 the move and the scale to 1 take 0.3 s, then the shrink runs 1 s beside a
// local move of 0.7 s; the callback comes at 1.3 s.
eng::Sequence TweenHelper::MoveUI(eng::Transform& trans, Vector3 target, float duration,
                                  Callback onComplete) {
    auto sequence = eng::Sequence::Create()
                        .Append(Tween::Move(trans, target, 0.3f * duration))
                        .Join(Tween::Scale(trans, 1.0f, 0.3f * duration))
                        .Append(Tween::Scale(trans, 0.5f, duration).SetEase(Ease::InBack, 5))
                        .Join(Tween::LocalMove(trans, Vector3(0), 0.7f * duration).SetEase(Ease::InQuart))
                        .SetTarget(trans);
    if (onComplete) sequence.AppendCallback(std::move(onComplete));
    return sequence;
}

void TweenHelper::SpendResource(int requiredResource, int collectedResource, int myResource,
                                Tween& resourceSpendingTween, float spendingSpeed, Ease resourceSpendEase,
                                std::function<void(int)> onTweenUpdate) {
    // Nothing is required, so the current value is reported once and the division by 0 below is
    // avoided.
    if (requiredResource <= 0) {
        if (onTweenUpdate) onTweenUpdate(collectedResource);
        return;
    }
    // Counts up to what the player can afford: with 100 required and 20 collected, 50 in hand ends
    // at 70 in 0.7 of spendingSpeed, and 200 in hand ends at 100 in the full spendingSpeed.
    const int end =
        myResource < requiredResource - collectedResource ? collectedResource + myResource : requiredResource;
    const float duration = static_cast<float>(end) / static_cast<float>(requiredResource) * spendingSpeed;
    resourceSpendingTween =
        Tween::Int(collectedResource, end, duration, std::move(onTweenUpdate)).SetEase(resourceSpendEase);
}

void TweenHelper::DelayedCall(float delay, Callback callback) {
    Tween::DelayedCall(delay, std::move(callback), true);
}

Tween TweenHelper::PunchScale(eng::Transform& trans, Vector3 targetScale, float duration) {
    return Tween::PunchScale(trans, targetScale, duration, 2, 1);
}

Tween TweenHelper::ShakeScale(eng::Transform& trans, Vector3 targetScale, float duration) {
    return Tween::ShakeScale(trans, duration, targetScale, 10, 90, true, eng::ShakeRandomness::Full);
}

// Brings running tweens to their end state, while KillAllTweens stops them where they are.
void TweenHelper::CompleteAll(eng::Transform& transform) {
    eng::Tweens::Complete(transform, false);
}

void TweenHelper::KillAllTweens(eng::Transform& transform) {
    eng::Tweens::Kill(transform, false);
}

}  // namespace TolvaneEngine
