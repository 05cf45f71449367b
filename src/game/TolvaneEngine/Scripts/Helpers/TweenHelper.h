#pragma once
#include <functional>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace eng {
class Transform;
}

namespace TolvaneEngine {

class Pickable;

// The fixed tween recipes every moving item of the framework uses.
struct TweenHelper {
    using Callback = std::function<void()>;

    static void Jump(eng::Transform& item, eng::Vector3 target, float duration);
    static eng::Tween Jump(eng::Transform& transform, eng::Vector3 targetPoint, float jumpPower, int numJumps,
                           float duration);
    static eng::Tween Jump(eng::Transform& transform, eng::Vector3 targetPoint, float jumpPower, int numJumps,
                           float duration, Callback onComplete);
    static eng::Tween Jump(eng::Transform& transform, eng::Transform& targetPoint);
    static void SetParentAndJump(eng::Transform& transform, eng::Transform& to, Callback onJumped = {});
    static eng::Sequence JumpToDisappearIntoPool(Pickable& pickable, eng::Vector3 targetPoint,
                                                 float jumpPower, int numJumps, float duration);
    static eng::Tween DisappearSlowlyToPool(Pickable& pickable);
    static void DisappearSlowly(eng::Transform& transform);
    static void DisappearSlowly(eng::Transform& transform, float duration, Callback onCompleted);
    static void ShowSlowly(eng::Transform& transform, eng::Vector3 targetScale, float duration,
                           Callback onComplete = {});
    static eng::Sequence MoveUI(eng::Transform& trans, eng::Vector3 target, float duration,
                                Callback onComplete);
    // Counts a payment up from `collectedResource`, never past `requiredResource`. A requirement of
    // 0 or less ends at once, reporting `collectedResource`.
    static void SpendResource(int requiredResource, int collectedResource, int myResource,
                              eng::Tween& resourceSpendingTween, float spendingSpeed,
                              eng::Ease resourceSpendEase, std::function<void(int)> onTweenUpdate);
    static void DelayedCall(float delay, Callback callback);
    static eng::Tween PunchScale(eng::Transform& trans, eng::Vector3 targetScale, float duration);
    static eng::Tween ShakeScale(eng::Transform& trans, eng::Vector3 targetScale, float duration);
    static void CompleteAll(eng::Transform& transform);
    static void KillAllTweens(eng::Transform& transform);

    // The scale a shrink ends at: next to nothing, never exactly zero.
    static constexpr float kVanishedScale = 1.1920929e-7f;
};

}  // namespace TolvaneEngine
