#include "engine/tween/TweenProperty.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace eng {

namespace {

Vector4 FromColor(Color c) {
    return {c.r, c.g, c.b, c.a};
}
Color ToColor(Vector4 v) {
    return {v.x, v.y, v.z, v.w};
}
Vector4 FromQuaternion(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}
Quaternion ToQuaternion(Vector4 v) {
    return Quaternion(v.w, v.x, v.y, v.z);
}

float ShortestTurn(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}

// Hashes (seed, n) to [0, 1): shakes get their own noise and leave the game's random state alone.
float Noise(uint32_t seed, uint32_t n) {
    uint32_t h = seed * 0x9E3779B9u ^ (n + 0x7F4A7C15u) * 0x85EBCA6Bu;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return static_cast<float>(h >> 8) / 16777216.0f;
}

Vector3 NoiseDirection(uint32_t seed, uint32_t n) {
    const float z = 2 * Noise(seed, 2 * n) - 1;
    const float angle = 2 * Mathf::PI * Noise(seed, 2 * n + 1);
    const float r = std::sqrt(std::max(0.0f, 1 - z * z));
    return {r * std::cos(angle), r * std::sin(angle), z};
}

// Swings out along the punch and back, vibrato times a second, dying away to nothing at the end.
// Elasticity scales the swings past the start (0: never past it, 1: as far as the punch).
Vector3 PunchOffset(const TweenSlot& s, const TweenParameters& p, float progress, float eased) {
    if (progress >= 1) return Vector3(0);
    const float cycles = std::max(1.0f, p.vibrato * s.duration);
    float wave = std::sin(2 * Mathf::PI * cycles * eased);
    if (wave < 0) wave *= p.elasticity;
    return Vector3(p.amount) * (1 - eased) * wave;
}

// Shake point j of n: alternately along and against one direction, each turned off it by up to
// the randomness (degrees, 180 = any direction), shrinking towards the end when fading out.
Vector3 ShakePoint(const TweenParameters& p, int j, int n) {
    if (j <= 0 || j >= n) return Vector3(0);
    const Vector3 along = NoiseDirection(p.seed, 0) * (j % 2 == 1 ? 1.0f : -1.0f);
    const float spread = std::clamp(p.randomness / 180.0f, 0.0f, 1.0f) * (p.harmonic ? 0.5f : 1.0f);
    const Vector3 direction = Normalized(along * (1 - spread) + NoiseDirection(p.seed, j) * spread);
    const float share = static_cast<float>(j) / static_cast<float>(n);
    float size = 1;
    if (p.fadeOut) size = p.harmonic ? std::cos(share * Mathf::PI / 2) : 1 - share;
    return Vector3(p.amount) * direction * size;
}

// Runs through vibrato points a second, straight from one to the next, and ends at rest.
Vector3 ShakeOffset(const TweenSlot& s, const TweenParameters& p, float progress, float eased) {
    if (progress >= 1) return Vector3(0);
    const int points = std::max(2, static_cast<int>(std::lround(p.vibrato * s.duration)));
    const float at = std::clamp(eased, 0.0f, 1.0f) * static_cast<float>(points);
    const int j = std::min(static_cast<int>(at), points - 1);
    return glm::mix(ShakePoint(p, j, points), ShakePoint(p, j + 1, points), at - static_cast<float>(j));
}

// Height of the hop: a parabola per jump, 1 at the top, 0 at every landing.
float JumpArc(float eased, int jumps) {
    const float hops = eased * static_cast<float>(std::max(jumps, 1));
    const float phase = hops - std::floor(hops);
    return 4 * phase * (1 - phase);
}

Vector3 WithAxis(Vector3 current, int axis, Vector4 value) {
    current[axis] = value[axis];
    return current;
}

Vector4 Lerp(const TweenSlot& s, float eased, int increments) {
    return s.start + (s.end - s.start) * (eased + static_cast<float>(increments));
}

Transform& TransformOf(Object* target) {
    return static_cast<GameObject*>(target)->transform();
}
template <class T>
T& ComponentOf(Object* target) {
    return *static_cast<T*>(target);
}

Vector4 EndValue(const TweenSlot& s, const TweenParameters& p) {
    switch (s.kind) {
        case TweenKind::PunchPosition:
        case TweenKind::PunchScale:
        case TweenKind::PunchRotation:
        case TweenKind::ShakePosition:
        case TweenKind::ShakeScale:
        case TweenKind::ShakeRotation:
            return s.start;
        case TweenKind::Rotation:
        case TweenKind::LocalRotation: {
            if (p.relative) return s.start + p.amount;
            if (p.beyond360) return p.amount;
            const Vector4 turn = p.amount - s.start;
            return s.start + Vector4(ShortestTurn(turn.x), ShortestTurn(turn.y), ShortestTurn(turn.z), 0);
        }
        case TweenKind::QuaternionRotation:
        case TweenKind::QuaternionLocalRotation:
            return p.relative ? FromQuaternion(ToQuaternion(s.start) * ToQuaternion(p.amount)) : p.amount;
        default:
            break;
    }
    if (s.axis < 0) return p.relative ? s.start + p.amount : p.amount;
    Vector4 end = s.start;
    end[s.axis] = p.relative ? s.start[s.axis] + p.amount[s.axis] : p.amount[s.axis];
    return end;
}

}  // namespace

void TweenProperty::Capture(TweenSlot& s, const TweenParameters& p) {
    Object* target = s.target.get();
    switch (s.kind) {
        case TweenKind::Position:
        case TweenKind::Jump:
            s.start = Vector4(TransformOf(target).position(), 0);
            break;
        case TweenKind::LocalPosition:
        case TweenKind::LocalJump:
        case TweenKind::PunchPosition:
        case TweenKind::ShakePosition:
            s.start = Vector4(TransformOf(target).localPosition(), 0);
            break;
        case TweenKind::Scale:
        case TweenKind::PunchScale:
        case TweenKind::ShakeScale:
            s.start = Vector4(TransformOf(target).localScale(), 0);
            break;
        case TweenKind::Rotation:
            s.start = Vector4(TransformOf(target).eulerAngles(), 0);
            break;
        case TweenKind::LocalRotation:
            s.start = Vector4(TransformOf(target).localEulerAngles(), 0);
            break;
        case TweenKind::QuaternionRotation:
            s.start = FromQuaternion(TransformOf(target).rotation());
            break;
        case TweenKind::QuaternionLocalRotation:
        case TweenKind::PunchRotation:
        case TweenKind::ShakeRotation:
            s.start = FromQuaternion(TransformOf(target).localRotation());
            break;
        case TweenKind::CanvasGroupAlpha:
            s.start.x = ComponentOf<CanvasGroup>(target).alpha;
            break;
        case TweenKind::RectPosition:
            s.start = Vector4(ComponentOf<RectTransform>(target).anchoredPosition, 0, 0);
            break;
        case TweenKind::RectSize:
            s.start = Vector4(ComponentOf<RectTransform>(target).sizeDelta, 0, 0);
            break;
        case TweenKind::ImageColor:
            s.start = FromColor(ComponentOf<Image>(target).color);
            break;
        case TweenKind::ImageAlpha:
            s.start.x = ComponentOf<Image>(target).color.a;
            break;
        case TweenKind::ImageFill:
            s.start.x = ComponentOf<Image>(target).fillAmount;
            break;
        case TweenKind::TextColor:
            s.start = FromColor(ComponentOf<Text>(target).color);
            break;
        case TweenKind::TextAlpha:
            s.start.x = ComponentOf<Text>(target).color.a;
            break;
        case TweenKind::RendererColor:
            s.start = FromColor(ComponentOf<MeshRenderer>(target).color);
            break;
        case TweenKind::Float:  // starts where its creator said
        case TweenKind::Call:
        case TweenKind::Sequence:
            break;
    }
    s.end = EndValue(s, p);
}

Vector4 TweenProperty::Value(const TweenSlot& s, float progress, int increments) {
    return Lerp(s, EaseValue(s.ease, progress, s.overshoot), increments);
}

const void* TweenProperty::Written(TweenKind kind, Object* target) {
    return kind <= TweenKind::LocalJump ? &TransformOf(target) : nullptr;
}

void TweenProperty::Apply(const TweenSlot& s, const TweenParameters& p, Object* target, float progress,
                          int increments) {
    const float eased = EaseValue(s.ease, progress, s.overshoot);
    Vector4 value = Lerp(s, eased, increments);
    if (p.snapping) value = glm::round(value);
    switch (s.kind) {
        case TweenKind::Position: {
            Transform& t = TransformOf(target);
            t.SetPosition(s.axis < 0 ? Vector3(value) : WithAxis(t.position(), s.axis, value));
            break;
        }
        case TweenKind::LocalPosition: {
            Transform& t = TransformOf(target);
            t.SetLocalPosition(s.axis < 0 ? Vector3(value) : WithAxis(t.localPosition(), s.axis, value));
            break;
        }
        case TweenKind::Scale:
            TransformOf(target).SetLocalScale(Vector3(value));
            break;
        case TweenKind::Rotation:
            TransformOf(target).SetRotation(Euler(Vector3(value)));
            break;
        case TweenKind::LocalRotation:
            TransformOf(target).SetLocalRotation(Euler(Vector3(value)));
            break;
        case TweenKind::QuaternionRotation:
        case TweenKind::QuaternionLocalRotation: {
            const Quaternion q = glm::slerp(ToQuaternion(s.start), ToQuaternion(s.end), eased);
            if (s.kind == TweenKind::QuaternionRotation)
                TransformOf(target).SetRotation(q);
            else
                TransformOf(target).SetLocalRotation(q);
            break;
        }
        case TweenKind::PunchPosition:
            TransformOf(target).SetLocalPosition(Vector3(s.start) + PunchOffset(s, p, progress, eased));
            break;
        case TweenKind::PunchScale:
            TransformOf(target).SetLocalScale(Vector3(s.start) + PunchOffset(s, p, progress, eased));
            break;
        case TweenKind::PunchRotation:
            TransformOf(target).SetLocalRotation(ToQuaternion(s.start) *
                                                 Euler(PunchOffset(s, p, progress, eased)));
            break;
        case TweenKind::ShakePosition:
            TransformOf(target).SetLocalPosition(Vector3(s.start) + ShakeOffset(s, p, progress, eased));
            break;
        case TweenKind::ShakeScale:
            TransformOf(target).SetLocalScale(Vector3(s.start) + ShakeOffset(s, p, progress, eased));
            break;
        case TweenKind::ShakeRotation:
            TransformOf(target).SetLocalRotation(ToQuaternion(s.start) *
                                                 Euler(ShakeOffset(s, p, progress, eased)));
            break;
        case TweenKind::Jump:
        case TweenKind::LocalJump: {
            Vector3 at(value);
            at.y += p.jumpPower * JumpArc(eased, p.jumps);
            if (s.kind == TweenKind::Jump)
                TransformOf(target).SetPosition(at);
            else
                TransformOf(target).SetLocalPosition(at);
            break;
        }
        case TweenKind::CanvasGroupAlpha:
            ComponentOf<CanvasGroup>(target).alpha = value.x;
            break;
        case TweenKind::RectPosition:
            ComponentOf<RectTransform>(target).anchoredPosition = {value.x, value.y};
            break;
        case TweenKind::RectSize:
            ComponentOf<RectTransform>(target).sizeDelta = {value.x, value.y};
            break;
        case TweenKind::ImageColor:
            ComponentOf<Image>(target).color = ToColor(value);
            break;
        case TweenKind::ImageAlpha:
            ComponentOf<Image>(target).color.a = value.x;
            break;
        case TweenKind::ImageFill:
            ComponentOf<Image>(target).fillAmount = value.x;
            break;
        case TweenKind::TextColor:
            ComponentOf<Text>(target).color = ToColor(value);
            break;
        case TweenKind::TextAlpha:
            ComponentOf<Text>(target).color.a = value.x;
            break;
        case TweenKind::RendererColor:
            ComponentOf<MeshRenderer>(target).color = ToColor(value);
            break;
        case TweenKind::Float:
        case TweenKind::Call:
        case TweenKind::Sequence:
            break;
    }
}

}  // namespace eng
