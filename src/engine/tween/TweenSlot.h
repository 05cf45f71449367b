#pragma once
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace eng {

// What a tween animates. Transform kinds target the transform's game object; the others target
// the component they change, and come first, up to LocalJump. Punch, shake and quaternion
// rotations work on local values.
enum class TweenKind : uint8_t {
    Position,
    LocalPosition,
    Scale,
    Rotation,
    LocalRotation,
    QuaternionRotation,
    QuaternionLocalRotation,
    PunchPosition,
    PunchScale,
    PunchRotation,
    ShakePosition,
    ShakeScale,
    ShakeRotation,
    Jump,
    LocalJump,
    CanvasGroupAlpha,
    RectPosition,
    RectSize,
    ImageColor,
    ImageAlpha,
    ImageFill,
    TextColor,
    TextAlpha,
    RendererColor,
    Float,
    Call,
    Sequence,
};

// Names one tween in the manager's pool; once that tween is killed the name is stale.
struct TweenId {
    uint32_t index = 0;
    uint32_t generation = 0;  // slots start at 1, so a default id names nothing
};

// The per-frame state of one pooled tween or sequence: everything a step reads, in two cache
// lines. What only some kinds read is in its TweenParameters.
struct alignas(64) TweenSlot {
    Ref<Object> target;
    // The transform the tween writes, if any: a prefetch hint, never read through.
    const void* hot = nullptr;
    Vector4 start{0}, end{0};  // captured when it starts playing
    double elapsed = 0;        // played time after the delay, loops included
    double local = 0;          // time into the current loop, kept as `elapsed` runs
    double delayElapsed = 0;
    float duration = 0;  // of one loop; a sequence's is the end of its last item
    float delay = 0;
    float overshoot = kDefaultOvershoot;
    int loops = 1;  // -1: endless
    int loop = 0;   // the loop `elapsed` is in
    uint32_t generation = 1;
    TweenKind kind = TweenKind::Call;
    Ease ease = Ease::OutQuad;
    LoopType loopType = LoopType::Restart;
    int8_t axis = -1;      // single-axis moves: 0, 1 or 2
    bool live = false;     // created and not killed
    bool pooled = false;   // released and waiting for reuse
    bool nested = false;   // in a sequence, which drives it
    bool playing = true;   // false while paused
    bool started = false;  // start values captured and OnStart fired
    bool completed = false;
    bool autoKill = true;
    bool unscaled = false;
    bool hasTarget = false;
    bool notifyUpdate = false;  // has an OnUpdate callback
};

}  // namespace eng
