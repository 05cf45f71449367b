#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/Application.h"
#include "engine/tween/TweenProperty.h"

namespace eng {

namespace {

// Frame deltas are floats summed in double; this absorbs their rounding at loop ends.
constexpr double kEpsilon = 1e-5;
// Targets lie all over the heap: the update fetches the slots twice this many tweens ahead and
// what they point at this many ahead, so it does not wait on each one's memory in turn.
constexpr size_t kPrefetchAhead = 8;

double FullDuration(const TweenSlot& s) {
    if (s.loops < 0 && s.duration > 0) return std::numeric_limits<double>::infinity();
    return static_cast<double>(s.duration) * std::max(s.loops, 1);
}

struct LoopPoint {
    int loop;
    double local;  // time into that loop
};

// Where `elapsed` falls. At an exact loop boundary a running tween is at the start of the next
// loop; an ended one stays at the end of its last.
LoopPoint LoopAt(const TweenSlot& s, double elapsed, bool ended) {
    const double d = s.duration;
    if (d <= 0) return {0, 0};
    if (ended) return {std::max(0, static_cast<int>(std::llround(elapsed / d)) - 1), d};
    const int loop = static_cast<int>(std::floor((elapsed + kEpsilon) / d));
    return {loop, std::max(0.0, elapsed - loop * d)};
}

// Works the loop position out from scratch.
void PlaceAt(TweenSlot& s, double elapsed, bool ended) {
    const LoopPoint point = LoopAt(s, elapsed, ended);
    s.elapsed = elapsed;
    s.loop = point.loop;
    s.local = point.local;
}

// Moves the loop position along with `elapsed`: a step that stays inside its loop only adds to
// the time into it; a loop end, the end or a jump back places it anew.
void MoveTo(TweenSlot& s, double elapsed, bool ended) {
    const double step = elapsed - s.elapsed;
    const double local = s.local + step;
    if (ended || step < 0 || local + kEpsilon >= s.duration) {
        PlaceAt(s, elapsed, ended);
        return;
    }
    s.elapsed = elapsed;
    s.local = local;
}

struct Running {
    explicit Running(int& count) : count(count) { ++count; }
    ~Running() { --count; }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;
    int& count;
};

}  // namespace

TweenManager* TweenManager::Current() {
    return Application::Exists() ? &Application::Current().tweens() : nullptr;
}

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
    // Tweens created by callbacks during this pass take their first step next frame.
    Running running(running_);
    const size_t count = active_.size();
    for (size_t k = 0; k < count; ++k) {
        const uint32_t i = active_[k];
        if (k + 2 * kPrefetchAhead < count) {
            const char* later = reinterpret_cast<const char*>(&slots_[active_[k + 2 * kPrefetchAhead]]);
            __builtin_prefetch(later);
            __builtin_prefetch(later + 64);
        }
        if (k + kPrefetchAhead < count) {
            const TweenSlot& ahead = slots_[active_[k + kPrefetchAhead]];
            ahead.target.Prefetch();
            if (const char* hot = static_cast<const char*>(ahead.hot)) {
                __builtin_prefetch(hot);
                __builtin_prefetch(hot + 64);
            }
        }
        const TweenSlot& s = slots_[i];
        if (!s.live || s.nested) continue;
        Object* target = s.target.get();
        if (!target && s.hasTarget) {
            MarkDead(i);
            continue;
        }
        if (s.playing && !s.completed) Advance(i, s.unscaled ? unscaledDeltaTime : deltaTime, target);
    }
    Compact();
}

void TweenManager::KillAll(bool complete) {
    Running running(running_);
    const size_t count = active_.size();
    for (size_t k = 0; k < count; ++k) {
        const uint32_t i = active_[k];
        if (!slots_[i].live || slots_[i].nested) continue;
        if (TargetGone(i))
            MarkDead(i);
        else
            KillSlot(i, complete);
    }
}

TweenId TweenManager::Create(TweenKind kind, Object* target, float duration) {
    uint32_t i;
    if (free_.empty()) {
        i = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
        parameters_.emplace_back();
        callbacks_.emplace_back();
        free_.reserve(slots_.capacity());
    } else {
        i = free_.back();
        free_.pop_back();
    }
    TweenSlot& s = slots_[i];
    const uint32_t generation = s.generation;
    s = TweenSlot{};
    s.generation = generation;
    s.kind = kind;
    s.live = true;
    s.duration = std::max(0.0f, duration);
    s.ease = defaultEase;
    TweenParameters& p = parameters_[i];
    std::vector<SequenceItem> items = std::move(p.items);  // keeps its capacity for the next sequence
    p = TweenParameters{};
    p.items = std::move(items);
    p.seed = ++nextSeed_;
    if (target) {
        s.target.Reset(target);
        s.hasTarget = true;
        s.hot = TweenProperty::Written(kind, target);
    }
    active_.push_back(i);
    return {i, generation};
}

TweenSlot* TweenManager::Editable(TweenId id) {
    if (id.index >= slots_.size()) return nullptr;
    TweenSlot& s = slots_[id.index];
    return s.live && !s.nested && s.generation == id.generation ? &s : nullptr;
}

TweenCallbacks* TweenManager::EditableCallbacks(TweenId id) {
    return Editable(id) ? &callbacks_[id.index] : nullptr;
}

TweenParameters* TweenManager::EditableParameters(TweenId id) {
    return Editable(id) ? &parameters_[id.index] : nullptr;
}

const TweenSlot* TweenManager::Find(TweenId id) const {
    if (id.index >= slots_.size()) return nullptr;
    const TweenSlot& s = slots_[id.index];
    return s.live && s.generation == id.generation ? &s : nullptr;
}

bool TweenManager::Nest(TweenId sequence, TweenId item, float time) {
    TweenSlot* s = Editable(sequence);
    TweenSlot* t = Editable(item);
    if (!s || !t || s == t || s->kind != TweenKind::Sequence || s->started || t->started) return false;
    t->nested = true;
    needsCompact_ = true;
    if (t->loops < 0) t->loops = 1;  // an endless item would never let the sequence end
    const float end = time + t->delay + static_cast<float>(FullDuration(*t));
    std::vector<SequenceItem>& items = parameters_[sequence.index].items;
    auto place = std::ranges::upper_bound(items, time, {}, &SequenceItem::start);
    items.insert(place, {item.index, time});
    s->duration = std::max(s->duration, end);
    return true;
}

void TweenManager::Kill(TweenId id, bool complete) {
    Running running(running_);
    if (Editable(id)) KillSlot(id.index, complete);
}

void TweenManager::Complete(TweenId id, bool withCallbacks) {
    Running running(running_);
    if (Editable(id)) CompleteSlot(id.index, withCallbacks);
}

void TweenManager::SetPlaying(TweenId id, bool playing) {
    if (TweenSlot* s = Editable(id)) s->playing = playing;
}

void TweenManager::Restart(TweenId id, bool play) {
    Running running(running_);
    if (!Editable(id)) return;
    const uint32_t i = id.index;
    if (TargetGone(i)) {
        MarkDead(i);
        return;
    }
    if (slots_[i].started) Seek(i, 0);
    TweenSlot& s = slots_[i];
    PlaceAt(s, 0, false);
    s.delayElapsed = 0;
    s.completed = false;
    s.playing = play;
}

template <class Operation>
int TweenManager::ForTarget(const Object& target, Operation operation) {
    CompactIfMostlyDead();
    Running running(running_);
    int count = 0;
    const size_t n = active_.size();
    for (size_t k = 0; k < n; ++k) {
        const uint32_t i = active_[k];
        const TweenSlot& s = slots_[i];
        if (!s.live || s.nested || s.target.get() != &target) continue;
        ++count;
        operation(i);
    }
    return count;
}

int TweenManager::KillTarget(const Object& target, bool complete) {
    return ForTarget(target, [&](uint32_t i) { KillSlot(i, complete); });
}

int TweenManager::CompleteTarget(const Object& target, bool withCallbacks) {
    return ForTarget(target, [&](uint32_t i) { CompleteSlot(i, withCallbacks); });
}

int TweenManager::SetPlayingTarget(const Object& target, bool playing) {
    return ForTarget(target, [&](uint32_t i) { slots_[i].playing = playing; });
}

int TweenManager::ActiveCount() const {
    return static_cast<int>(std::ranges::count_if(active_, [this](uint32_t i) {
        const TweenSlot& s = slots_[i];
        return s.live && !s.nested;
    }));
}

void TweenManager::Advance(uint32_t i, double delta, Object* target) {
    TweenSlot& s = slots_[i];
    if (s.delayElapsed < s.delay) {
        s.delayElapsed += delta;
        if (s.delayElapsed < s.delay - kEpsilon) return;
        delta = std::max(0.0, s.delayElapsed - s.delay);
    }
    if (!s.started) {
        if (!Start(i)) return;
        target = slots_[i].target.get();
    }
    GoTo(i, slots_[i].elapsed + delta, false, target);
}

bool TweenManager::Start(uint32_t i) {
    TweenProperty::Capture(slots_[i], parameters_[i]);
    slots_[i].started = true;
    if (!silent_) Fire(i, &TweenCallbacks::onStart);
    if (slots_[i].live && TargetGone(i)) MarkDead(i);
    return slots_[i].live;
}

// Moves a started tween to `elapsed`, writes its value and fires its callbacks. Callbacks may
// create or kill tweens, so the slot is looked up again after each.
void TweenManager::GoTo(uint32_t i, double elapsed, bool forceEnd, Object* target) {
    TweenSlot& s = slots_[i];
    const double full = FullDuration(s);
    const double from = s.elapsed;
    elapsed = std::min(elapsed, full);
    const bool ended = forceEnd || elapsed >= full - kEpsilon;
    MoveTo(s, elapsed, ended);
    if (s.kind == TweenKind::Sequence)
        RenderSequence(i, from);
    else
        ApplyValue(i, target);
    if (!slots_[i].live || silent_) {
        if (slots_[i].live && ended) slots_[i].completed = true;
    } else {
        if (slots_[i].notifyUpdate) Fire(i, &TweenCallbacks::onUpdate);
        if (!slots_[i].live || !ended || slots_[i].completed) return;
        slots_[i].completed = true;
        Fire(i, &TweenCallbacks::onComplete);
    }
    const TweenSlot& after = slots_[i];
    if (after.live && after.completed && after.autoKill && !after.nested) KillSlot(i, false);
}

void TweenManager::ApplyValue(uint32_t i, Object* target) {
    TweenSlot& s = slots_[i];
    if (s.kind == TweenKind::Call) return;
    float progress = s.duration > 0 ? static_cast<float>(std::clamp(s.local / s.duration, 0.0, 1.0)) : 1.0f;
    if (s.loopType == LoopType::Yoyo && s.loop % 2 == 1) progress = 1 - progress;
    const int increments = s.loopType == LoopType::Incremental ? s.loop : 0;
    if (s.kind == TweenKind::Float)
        SetVirtualValue(i, progress, increments);
    else
        TweenProperty::Apply(s, parameters_[i], target, progress, increments);
}

void TweenManager::SetVirtualValue(uint32_t i, float progress, int increments) {
    const float value = TweenProperty::Value(slots_[i], progress, increments).x;
    if (const auto& setter = callbacks_[i].setter) setter(value);
}

// Plays a sequence's items from `from` to where it is now. Each loop boundary on the way finishes the loop;
// a restarting loop then sets every item back to its start values, a yoyo turns round.
void TweenManager::RenderSequence(uint32_t i, double from) {
    const TweenSlot& s = slots_[i];
    const double d = s.duration;
    if (d <= 0) {
        RenderForward(i, 0);
        return;
    }
    const bool yoyo = s.loopType == LoopType::Yoyo;
    const int fromLoop = LoopAt(s, from, false).loop;
    const int toLoop = s.loop;
    const double toLocal = s.local;
    auto render = [&](int loop, double local) {
        if (yoyo && loop % 2 == 1)
            SeekItems(i, d - local);
        else
            RenderForward(i, local);
    };
    for (int loop = fromLoop; loop < toLoop; ++loop) {
        render(loop, d);
        if (!slots_[i].live) return;
        if (!yoyo) SeekItems(i, 0);
    }
    render(toLoop, toLocal);
}

// Starts, steps and completes the items whose slots `time` has reached, in start order.
void TweenManager::RenderForward(uint32_t i, double time) {
    for (size_t k = 0; k < parameters_[i].items.size() && slots_[i].live; ++k) {
        const auto [item, start] = parameters_[i].items[k];
        const TweenSlot& t = slots_[item];
        if (!t.live || t.completed) continue;
        const double position = time - start - t.delay;
        if (position < -kEpsilon) continue;
        if (TargetGone(item)) {
            MarkDead(item);
            continue;
        }
        if (!t.started && !Start(item)) continue;
        GoTo(item, std::max(0.0, position), false, slots_[item].target.get());
    }
}

// Sets every started item to where it is at `time`, without callbacks. Where items share a
// property the one in force at `time` must be written last: the items not reached yet go back
// to their start values first (last item first, so the earliest start wins), then the reached
// ones are set in start order.
void TweenManager::SeekItems(uint32_t i, double time) {
    auto positionOf = [&](const SequenceItem& item) { return time - item.start - slots_[item.index].delay; };
    for (size_t k = parameters_[i].items.size(); k-- > 0;) {
        const SequenceItem item = parameters_[i].items[k];
        const TweenSlot& t = slots_[item.index];
        if (t.live && t.started && positionOf(item) < -kEpsilon) Seek(item.index, 0);
    }
    for (size_t k = 0; k < parameters_[i].items.size(); ++k) {
        const SequenceItem item = parameters_[i].items[k];
        const TweenSlot& t = slots_[item.index];
        const double position = positionOf(item);
        if (t.live && t.started && position >= -kEpsilon)
            Seek(item.index, std::clamp(position, 0.0, FullDuration(t)));
    }
}

void TweenManager::Seek(uint32_t i, double elapsed) {
    TweenSlot& s = slots_[i];
    s.completed = false;
    PlaceAt(s, elapsed, elapsed >= FullDuration(s) - kEpsilon);
    if (s.kind == TweenKind::Sequence) {
        const bool backwards = s.loopType == LoopType::Yoyo && s.loop % 2 == 1;
        SeekItems(i, backwards ? s.duration - s.local : s.local);
    } else if (s.kind != TweenKind::Call) {
        if (TargetGone(i))
            MarkDead(i);
        else
            ApplyValue(i, s.target.get());
    }
}

void TweenManager::CompleteSlot(uint32_t i, bool withCallbacks) {
    if (!slots_[i].live || slots_[i].completed) return;
    if (TargetGone(i)) {
        MarkDead(i);
        return;
    }
    const bool wasSilent = std::exchange(silent_, silent_ || !withCallbacks);
    TweenSlot& s = slots_[i];
    s.delayElapsed = std::max<double>(s.delayElapsed, s.delay);
    if (s.started || Start(i)) {
        const TweenSlot& t = slots_[i];
        // An endless tween completes at the end of the loop it is in.
        const double end = t.loops < 0 && t.duration > 0
                               ? (std::floor(t.elapsed / t.duration) + 1) * t.duration
                               : FullDuration(t);
        GoTo(i, end, true, t.target.get());
    }
    silent_ = wasSilent;
}

void TweenManager::KillSlot(uint32_t i, bool complete) {
    if (complete) CompleteSlot(i, true);
    if (!slots_[i].live) return;
    MarkDead(i);
    if (!TargetGone(i)) Fire(i, &TweenCallbacks::onKill);
}

// Handles go stale at once; the slot itself is released at the end of the next update.
void TweenManager::MarkDead(uint32_t i) {
    TweenSlot& s = slots_[i];
    s.live = false;
    ++s.generation;
    needsCompact_ = true;
    ++deadSinceCompact_;
    for (const SequenceItem& item : parameters_[i].items)
        if (slots_[item.index].live) MarkDead(item.index);
}

bool TweenManager::TargetGone(uint32_t i) const {
    const TweenSlot& s = slots_[i];
    return s.hasTarget && !s.target;
}

void TweenManager::Fire(uint32_t i, std::function<void()> TweenCallbacks::*callback) {
    if (TargetGone(i)) return;
    Running running(running_);
    if (const auto& f = callbacks_[i].*callback) f();
}

void TweenManager::CompactIfMostlyDead() {
    static constexpr size_t kFewDead = 64;
    if (running_ == 0 && deadSinceCompact_ > kFewDead && 2 * deadSinceCompact_ > active_.size()) Compact();
}

void TweenManager::Compact() {
    if (!std::exchange(needsCompact_, false)) return;
    deadSinceCompact_ = 0;
    // Items of a sequence leave the list (their sequence releases them); dead tweens are released.
    std::erase_if(active_, [this](uint32_t i) {
        const TweenSlot& s = slots_[i];
        if (s.pooled || s.nested) return true;
        if (s.live) return false;
        Release(i);
        return true;
    });
}

void TweenManager::Release(uint32_t i) {
    for (const SequenceItem& item : parameters_[i].items) Release(item.index);
    parameters_[i].items.clear();
    TweenSlot& s = slots_[i];
    s.target.Reset();
    s.live = false;
    s.nested = false;
    s.pooled = true;
    callbacks_[i] = {};
    free_.push_back(i);
}

}  // namespace eng
