#include "engine/tween/Tweens.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"

namespace eng {

namespace {

const Object& TargetOf(const Transform& transform) {
    return transform.gameObject();
}

}  // namespace

int Tweens::Kill(const Object& target, bool complete) {
    TweenManager* m = TweenManager::Current();
    return m ? m->KillTarget(target, complete) : 0;
}
int Tweens::Kill(const Transform& target, bool complete) {
    return Kill(TargetOf(target), complete);
}

int Tweens::Complete(const Object& target, bool withCallbacks) {
    TweenManager* m = TweenManager::Current();
    return m ? m->CompleteTarget(target, withCallbacks) : 0;
}
int Tweens::Complete(const Transform& target, bool withCallbacks) {
    return Complete(TargetOf(target), withCallbacks);
}

int Tweens::Pause(const Object& target) {
    TweenManager* m = TweenManager::Current();
    return m ? m->SetPlayingTarget(target, false) : 0;
}
int Tweens::Pause(const Transform& target) {
    return Pause(TargetOf(target));
}

int Tweens::Play(const Object& target) {
    TweenManager* m = TweenManager::Current();
    return m ? m->SetPlayingTarget(target, true) : 0;
}
int Tweens::Play(const Transform& target) {
    return Play(TargetOf(target));
}

void Tweens::KillAll(bool complete) {
    if (TweenManager* m = TweenManager::Current()) m->KillAll(complete);
}

void Tweens::SetDefaultEase(Ease ease) {
    if (TweenManager* m = TweenManager::Current()) m->defaultEase = ease;
}

int Tweens::ActiveCount() {
    TweenManager* m = TweenManager::Current();
    return m ? m->ActiveCount() : 0;
}

}  // namespace eng
