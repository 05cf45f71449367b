#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "engine/tween/TweenCallbacks.h"
#include "engine/tween/TweenParameters.h"
#include "engine/tween/TweenSlot.h"

namespace eng {

class Object;

// Owns every tween in one pool and runs them once per frame: delays, loops, sequences,
// callbacks, and the silent kill of tweens whose target is gone. Slots of killed tweens are
// reused from the next frame on, so steady play allocates nothing.
class TweenManager {
public:
    Ease defaultEase = Ease::OutQuad;  // for tweens created after it is set

    // The running application's tweens; null when no application runs.
    static TweenManager* Current();

    void Update(float deltaTime, float unscaledDeltaTime);
    void KillAll(bool complete = false);

    TweenId Create(TweenKind kind, Object* target, float duration);
    // A live tween that is not in a sequence, for setters and controls; null otherwise.
    TweenSlot* Editable(TweenId id);
    TweenCallbacks* EditableCallbacks(TweenId id);
    TweenParameters* EditableParameters(TweenId id);
    // Any live tween, for queries.
    const TweenSlot* Find(TweenId id) const;
    // Puts a fresh tween into a sequence that has not started; false when either cannot be.
    bool Nest(TweenId sequence, TweenId item, float time);

    void Kill(TweenId id, bool complete);
    void Complete(TweenId id, bool withCallbacks);
    void SetPlaying(TweenId id, bool playing);
    // Back to the start values and the delay; plays again or stays paused.
    void Restart(TweenId id, bool play);

    // Each acts on the tweens whose target is `target` and returns how many there were.
    int KillTarget(const Object& target, bool complete);
    int CompleteTarget(const Object& target, bool withCallbacks);
    int SetPlayingTarget(const Object& target, bool playing);
    // Live tweens and sequences, not counting the ones inside sequences.
    int ActiveCount() const;

private:
    // `target` is the tween's target, checked alive, or null when it has none.
    void Advance(uint32_t i, double delta, Object* target);
    // False when the tween died in its OnStart callback, or its target did.
    bool Start(uint32_t i);
    void GoTo(uint32_t i, double elapsed, bool forceEnd, Object* target);
    void ApplyValue(uint32_t i, Object* target);
    void SetVirtualValue(uint32_t i, float progress, int increments);
    void RenderSequence(uint32_t i, double from);
    void RenderForward(uint32_t i, double time);
    void SeekItems(uint32_t i, double time);
    void Seek(uint32_t i, double elapsed);
    void CompleteSlot(uint32_t i, bool withCallbacks);
    void KillSlot(uint32_t i, bool complete);
    void MarkDead(uint32_t i);
    bool TargetGone(uint32_t i) const;
    void Fire(uint32_t i, std::function<void()> TweenCallbacks::*callback);
    void Compact();
    // Compacts now when most of the list is dead and no pass or callback is running, so that
    // killing by target between frames does not walk ever more dead entries.
    void CompactIfMostlyDead();
    void Release(uint32_t i);
    template <class Operation>
    int ForTarget(const Object& target, Operation operation);

    std::vector<TweenSlot> slots_;
    std::vector<TweenParameters> parameters_;  // beside each slot
    // A deque keeps a running callback in place while it creates more tweens.
    std::deque<TweenCallbacks> callbacks_;
    std::vector<uint32_t> active_;  // top-level tweens in creation order
    std::vector<uint32_t> free_;
    uint32_t nextSeed_ = 0;
    bool silent_ = false;        // completing without callbacks
    bool needsCompact_ = false;  // a tween died or joined a sequence since the last compaction
    size_t deadSinceCompact_ = 0;
    int running_ = 0;  // passes and callbacks under way: the list and its slots must stay put
};

}  // namespace eng
