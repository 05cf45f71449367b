#pragma once
#include <algorithm>
#include <functional>
#include <limits>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"

namespace eng {

// What tweens and sequences share: a small value naming one pooled tween, its options (each
// returns the handle, to chain) and its controls. Once the tween is killed the handle is stale
// and everything on it does nothing. A tween put into a sequence belongs to it: its handle still
// answers queries, but its options and controls no longer apply.
template <class Self>
class TweenHandle {
public:
    TweenId id() const { return id_; }

    // Seconds to wait before it starts playing and captures its start values.
    Self SetDelay(float seconds) {
        if (TweenSlot* s = Edit()) s->delay = std::max(0.0f, seconds);
        return Me();
    }
    // loops: how many times it plays, -1 for ever.
    Self SetLoops(int loops, LoopType type = LoopType::Restart) {
        if (TweenSlot* s = Edit()) {
            s->loops = loops < 0 ? -1 : std::max(loops, 1);
            s->loopType = type;
        }
        return Me();
    }
    // An unscaled tween runs on unscaled time; scaled ones stand still while the time scale is 0.
    Self SetUpdate(bool unscaled) {
        if (TweenSlot* s = Edit()) s->unscaled = unscaled;
        return Me();
    }
    // By default a tween is killed when it completes; one kept alive can be restarted.
    Self SetAutoKill(bool autoKill) {
        if (TweenSlot* s = Edit()) s->autoKill = autoKill;
        return Me();
    }
    // Ties a virtual tween or a sequence to an object: it dies with it, and Tweens::Kill(object)
    // and the other by-target operations find it.
    Self SetTarget(Object& target) {
        if (TweenSlot* s = Edit()) {
            s->target.Reset(&target);
            s->hasTarget = true;
        }
        return Me();
    }
    Self SetTarget(Transform& target) { return SetTarget(static_cast<Object&>(target.gameObject())); }

    Self OnStart(std::function<void()> callback) {
        if (TweenCallbacks* c = Callbacks()) c->onStart = std::move(callback);
        return Me();
    }
    Self OnUpdate(std::function<void()> callback) {
        if (TweenCallbacks* c = Callbacks()) {
            Edit()->notifyUpdate = static_cast<bool>(callback);
            c->onUpdate = std::move(callback);
        }
        return Me();
    }
    Self OnComplete(std::function<void()> callback) {
        if (TweenCallbacks* c = Callbacks()) c->onComplete = std::move(callback);
        return Me();
    }
    Self OnKill(std::function<void()> callback) {
        if (TweenCallbacks* c = Callbacks()) c->onKill = std::move(callback);
        return Me();
    }

    // complete: jump to the end first, with callbacks.
    void Kill(bool complete = false) const {
        if (TweenManager* m = TweenManager::Current()) m->Kill(id_, complete);
    }
    // Jumps to the end (of the current loop when endless).
    void Complete(bool withCallbacks = true) const {
        if (TweenManager* m = TweenManager::Current()) m->Complete(id_, withCallbacks);
    }
    void Pause() const {
        if (TweenManager* m = TweenManager::Current()) m->SetPlaying(id_, false);
    }
    void Play() const {
        if (TweenManager* m = TweenManager::Current()) m->SetPlaying(id_, true);
    }
    // From the beginning, delay included, with the start values it captured first.
    void Restart() const {
        if (TweenManager* m = TweenManager::Current()) m->Restart(id_, true);
    }
    // Back to the beginning, paused.
    void Rewind() const {
        if (TweenManager* m = TweenManager::Current()) m->Restart(id_, false);
    }

    bool IsActive() const { return Peek() != nullptr; }
    bool IsPlaying() const {
        const TweenSlot* s = Peek();
        return s && s->playing && !s->completed;
    }
    bool IsComplete() const {
        const TweenSlot* s = Peek();
        return s && s->completed;
    }
    // Seconds played after the delay, loops included.
    float Elapsed() const {
        const TweenSlot* s = Peek();
        return s ? static_cast<float>(s->elapsed) : 0.0f;
    }
    // One loop, or all of them (infinite when endless).
    float Duration(bool includeLoops = true) const {
        const TweenSlot* s = Peek();
        if (!s) return 0;
        if (!includeLoops) return s->duration;
        return s->loops < 0 ? std::numeric_limits<float>::infinity()
                            : s->duration * static_cast<float>(s->loops);
    }

protected:
    TweenHandle() = default;
    explicit TweenHandle(TweenId id) : id_(id) {}

    TweenSlot* Edit() const {
        TweenManager* m = TweenManager::Current();
        return m ? m->Editable(id_) : nullptr;
    }

private:
    TweenCallbacks* Callbacks() const {
        TweenManager* m = TweenManager::Current();
        return m ? m->EditableCallbacks(id_) : nullptr;
    }
    const TweenSlot* Peek() const {
        const TweenManager* m = TweenManager::Current();
        return m ? m->Find(id_) : nullptr;
    }
    Self Me() const { return static_cast<const Self&>(*this); }

    TweenId id_;
};

}  // namespace eng
