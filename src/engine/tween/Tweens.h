#pragma once
#include "engine/tween/Ease.h"

namespace eng {

class Object;
class Transform;

// Operations on every tween of one target, and on all tweens. A target is what a tween
// animates: the game object for transform tweens, the component for the others, or whatever
// SetTarget named. Tweens inside sequences are left to their sequence. Each returns how many
// tweens it acted on.
struct Tweens {
    // complete: jump to the end first, with callbacks.
    static int Kill(const Object& target, bool complete = false);
    static int Kill(const Transform& target, bool complete = false);
    static int Complete(const Object& target, bool withCallbacks = false);
    static int Complete(const Transform& target, bool withCallbacks = false);
    static int Pause(const Object& target);
    static int Pause(const Transform& target);
    static int Play(const Object& target);
    static int Play(const Transform& target);

    static void KillAll(bool complete = false);
    // For tweens created from now on.
    static void SetDefaultEase(Ease ease);
    // Live tweens and sequences (not counting their items).
    static int ActiveCount();
};

}  // namespace eng
