#pragma once
#include <functional>

namespace eng {

// The callbacks of one tween, kept apart from its per-frame state.
struct TweenCallbacks {
    std::function<void()> onStart;      // when it starts playing, after its delay
    std::function<void()> onUpdate;     // after every step
    std::function<void()> onComplete;   // once, when it reaches its end
    std::function<void()> onKill;       // when it is killed, unless its target is gone
    std::function<void(float)> setter;  // virtual tweens: receives the value
};

}  // namespace eng
