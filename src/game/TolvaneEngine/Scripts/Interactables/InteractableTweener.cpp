#include "game/TolvaneEngine/Scripts/Interactables/InteractableTweener.h"

#include "engine/tween/Tweens.h"

namespace TolvaneEngine {

void InteractableTweener::OnEnable() {
    if (_made) {
        _rotateTween.Play();
        _moveTween.Play();
        return;
    }
    _made = true;
    _rotateTween = eng::Tween::Rotate(transform(), eng::Vector3(0, 360, 0), 2)
                       .SetRelative()
                       .SetLoops(-1, eng::LoopType::Restart)
                       .SetEase(_tweenRotateEase)
                       .SetAutoKill(false);
    _moveTween = eng::Tween::Move(transform(), eng::Vector3(0, 1, 0), 1)
                     .SetRelative()
                     .SetLoops(-1, eng::LoopType::Yoyo)
                     .SetEase(_tweenMoveEase)
                     .SetAutoKill(false);
}

void InteractableTweener::OnDisable() {
    eng::Tweens::Pause(transform());
}

}  // namespace TolvaneEngine
