#pragma once
#include "engine/core/Math.h"
#include "engine/tween/TweenParameters.h"
#include "engine/tween/TweenSlot.h"

namespace eng {

// The value side of tweens: reads a tween's start value from its target and writes the value
// at a point of its progress. The target must be alive.
struct TweenProperty {
    // Start from the target's current value, end from the amount given (added when relative).
    static void Capture(TweenSlot& slot, const TweenParameters& parameters);
    // progress: 0 to 1 through the current loop, before easing; increments: whole loops to add on.
    static Vector4 Value(const TweenSlot& slot, float progress, int increments);
    static void Apply(const TweenSlot& slot, const TweenParameters& parameters, Object* target,
                      float progress, int increments);
    // The transform a tween of `kind` writes on `target`, for the update to prefetch; null for
    // kinds that write the target itself (its handle prefetches that).
    static const void* Written(TweenKind kind, Object* target);
};

}  // namespace eng
