#pragma once
#include <functional>

#include "engine/render/Color.h"
#include "engine/tween/TweenHandle.h"

namespace eng {

class CanvasGroup;
class Image;
class MeshRenderer;
class RectTransform;
class Text;

// How a shake picks its points: fully at random, or more evenly around its axis.
enum class ShakeRandomness : uint8_t { Full, Harmonic };

// A handle to one tween. The creators start it at once (on the next tween update); it takes its
// start values from the target when it starts playing, after its delay, and is killed when it
// completes unless told otherwise. Transform tweens target the transform's game object, so
// Tweens::Kill(transform) finds them; they die with their target.
//
//   eng::Tween::Move(transform(), {0, 2, 0}, 0.5f).SetEase(eng::Ease::OutBack).OnComplete([this] { Land();
//   });
class Tween : public TweenHandle<Tween> {
public:
    Tween() = default;
    explicit Tween(TweenId id) : TweenHandle(id) {}

    // The default ease is the manager's (OutQuad unless set); overshoot shapes the Back eases.
    Tween SetEase(Ease ease, float overshoot = kDefaultOvershoot);
    // The end value becomes an offset from the start value.
    Tween SetRelative(bool relative = true);
    // Every value written is rounded to a whole number.
    Tween SetSnapping(bool snapping = true);

    static Tween Move(Transform& transform, Vector3 to, float duration);
    static Tween MoveX(Transform& transform, float to, float duration);
    static Tween MoveY(Transform& transform, float to, float duration);
    static Tween MoveZ(Transform& transform, float to, float duration);
    static Tween LocalMove(Transform& transform, Vector3 to, float duration);
    static Tween LocalMoveX(Transform& transform, float to, float duration);
    static Tween LocalMoveY(Transform& transform, float to, float duration);
    static Tween LocalMoveZ(Transform& transform, float to, float duration);
    static Tween Scale(Transform& transform, Vector3 to, float duration);
    static Tween Scale(Transform& transform, float to, float duration);
    // Euler angles in degrees, each axis the short way round (or the whole way when relative).
    static Tween Rotate(Transform& transform, Vector3 to, float duration);
    static Tween Rotate(Transform& transform, Quaternion to, float duration);
    static Tween LocalRotate(Transform& transform, Vector3 to, float duration);
    static Tween LocalRotate(Transform& transform, Quaternion to, float duration);
    // Euler angles in degrees, turning the whole way from the start to `to`, past a full turn
    // when the difference is larger (10 to 360 is 350 degrees, not 10 back).
    static Tween LocalRotateBeyond360(Transform& transform, Vector3 to, float duration);

    // Swings out by `punch` and back to the start, `vibrato` times a second; elasticity 0..1 is
    // how far the swings go past the start. Rotation punches are in degrees.
    static Tween PunchPosition(Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                               float elasticity = 1);
    static Tween PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                            float elasticity = 1);
    static Tween PunchRotation(Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                               float elasticity = 1);
    // Shakes by up to `strength` per axis through `vibrato` points a second and ends at the start;
    // randomness in degrees (0 to 180) is how far each point may turn off the shake's axis.
    static Tween ShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true,
                               ShakeRandomness mode = ShakeRandomness::Full);
    static Tween ShakeScale(Transform& transform, float duration, Vector3 strength, int vibrato = 10,
                            float randomness = 90, bool fadeOut = true,
                            ShakeRandomness mode = ShakeRandomness::Full);
    static Tween ShakeRotation(Transform& transform, float duration, Vector3 strength, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true,
                               ShakeRandomness mode = ShakeRandomness::Full);
    // Hops to `end` in `jumps` arcs that rise `power` above the straight line.
    static Tween Jump(Transform& transform, Vector3 end, float power, int jumps, float duration);
    static Tween LocalJump(Transform& transform, Vector3 end, float power, int jumps, float duration);

    static Tween Fade(CanvasGroup& group, float to, float duration);
    // The widget's anchoredPosition and its sizeDelta, in reference pixels.
    static Tween AnchorPos(RectTransform& rect, Vector2 to, float duration);
    static Tween Size(RectTransform& rect, Vector2 to, float duration);
    static Tween Fade(Image& image, float to, float duration);
    static Tween Fade(Text& text, float to, float duration);
    static Tween Color(Image& image, eng::Color to, float duration);
    static Tween Color(Text& text, eng::Color to, float duration);
    static Tween Color(MeshRenderer& renderer, eng::Color to, float duration);
    static Tween Fill(Image& image, float to, float duration);

    // Virtual tweens: no target; onUpdate gets the value at every step (ints are rounded).
    static Tween Float(float from, float to, float duration, std::function<void(float)> onUpdate);
    static Tween Int(int from, int to, float duration, std::function<void(int)> onUpdate);
    // Calls back after `seconds`, of unscaled time unless ignoreTimeScale is false.
    static Tween DelayedCall(float seconds, std::function<void()> callback, bool ignoreTimeScale = true);
};

}  // namespace eng
