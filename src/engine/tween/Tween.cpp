#include "engine/tween/Tween.h"

#include "engine/core/Mathf.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace eng {

namespace {

TweenParameters* Make(TweenKind kind, Object* target, float duration, Vector4 amount, TweenId& id) {
    TweenManager* manager = TweenManager::Current();
    if (!manager) return nullptr;
    id = manager->Create(kind, target, duration);
    TweenParameters* p = manager->EditableParameters(id);
    p->amount = amount;
    return p;
}

Tween Make(TweenKind kind, Object& target, float duration, Vector4 amount) {
    TweenId id;
    Make(kind, &target, duration, amount, id);
    return Tween(id);
}

Tween MakeAxis(TweenKind kind, Transform& transform, int axis, float to, float duration) {
    Vector4 amount(0);
    amount[axis] = to;
    TweenId id;
    if (Make(kind, &transform.gameObject(), duration, amount, id))
        TweenManager::Current()->Editable(id)->axis = static_cast<int8_t>(axis);
    return Tween(id);
}

Tween MakePunch(TweenKind kind, Transform& transform, Vector3 punch, float duration, int vibrato,
                float elasticity) {
    TweenId id;
    if (TweenParameters* p = Make(kind, &transform.gameObject(), duration, Vector4(punch, 0), id)) {
        p->vibrato = static_cast<float>(vibrato);
        p->elasticity = elasticity;
    }
    return Tween(id);
}

Tween MakeShake(TweenKind kind, Transform& transform, float duration, Vector3 strength, int vibrato,
                float randomness, bool fadeOut, ShakeRandomness mode) {
    TweenId id;
    if (TweenParameters* p = Make(kind, &transform.gameObject(), duration, Vector4(strength, 0), id)) {
        p->vibrato = static_cast<float>(vibrato);
        p->randomness = randomness;
        p->fadeOut = fadeOut;
        p->harmonic = mode == ShakeRandomness::Harmonic;
    }
    return Tween(id);
}

Tween MakeJump(TweenKind kind, Transform& transform, Vector3 end, float power, int jumps, float duration) {
    TweenId id;
    if (TweenParameters* p = Make(kind, &transform.gameObject(), duration, Vector4(end, 0), id)) {
        p->jumpPower = power;
        p->jumps = std::max(jumps, 1);
    }
    return Tween(id);
}

Vector4 FromQuaternion(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}

}  // namespace

Tween Tween::SetEase(Ease ease, float overshoot) {
    if (TweenSlot* s = Edit()) {
        s->ease = ease;
        s->overshoot = overshoot;
    }
    return *this;
}

Tween Tween::SetRelative(bool relative) {
    if (TweenManager* m = TweenManager::Current())
        if (TweenParameters* p = m->EditableParameters(id())) p->relative = relative;
    return *this;
}

Tween Tween::SetSnapping(bool snapping) {
    if (TweenManager* m = TweenManager::Current())
        if (TweenParameters* p = m->EditableParameters(id())) p->snapping = snapping;
    return *this;
}

Tween Tween::Move(Transform& t, Vector3 to, float duration) {
    return Make(TweenKind::Position, t.gameObject(), duration, Vector4(to, 0));
}
Tween Tween::MoveX(Transform& t, float to, float duration) {
    return MakeAxis(TweenKind::Position, t, 0, to, duration);
}
Tween Tween::MoveY(Transform& t, float to, float duration) {
    return MakeAxis(TweenKind::Position, t, 1, to, duration);
}
Tween Tween::MoveZ(Transform& t, float to, float duration) {
    return MakeAxis(TweenKind::Position, t, 2, to, duration);
}

Tween Tween::LocalMove(Transform& t, Vector3 to, float duration) {
    return Make(TweenKind::LocalPosition, t.gameObject(), duration, Vector4(to, 0));
}
Tween Tween::LocalMoveX(Transform& t, float to, float duration) {
    return MakeAxis(TweenKind::LocalPosition, t, 0, to, duration);
}
Tween Tween::LocalMoveY(Transform& t, float to, float duration) {
    return MakeAxis(TweenKind::LocalPosition, t, 1, to, duration);
}
Tween Tween::LocalMoveZ(Transform& t, float to, float duration) {
    return MakeAxis(TweenKind::LocalPosition, t, 2, to, duration);
}

Tween Tween::Scale(Transform& t, Vector3 to, float duration) {
    return Make(TweenKind::Scale, t.gameObject(), duration, Vector4(to, 0));
}
Tween Tween::Scale(Transform& t, float to, float duration) {
    return Scale(t, Vector3(to), duration);
}

Tween Tween::Rotate(Transform& t, Vector3 to, float duration) {
    return Make(TweenKind::Rotation, t.gameObject(), duration, Vector4(to, 0));
}
Tween Tween::Rotate(Transform& t, Quaternion to, float duration) {
    return Make(TweenKind::QuaternionRotation, t.gameObject(), duration, FromQuaternion(to));
}
Tween Tween::LocalRotate(Transform& t, Vector3 to, float duration) {
    return Make(TweenKind::LocalRotation, t.gameObject(), duration, Vector4(to, 0));
}
Tween Tween::LocalRotate(Transform& t, Quaternion to, float duration) {
    return Make(TweenKind::QuaternionLocalRotation, t.gameObject(), duration, FromQuaternion(to));
}

Tween Tween::LocalRotateBeyond360(Transform& t, Vector3 to, float duration) {
    TweenId id;
    if (TweenParameters* p = Make(TweenKind::LocalRotation, &t.gameObject(), duration, Vector4(to, 0), id))
        p->beyond360 = true;
    return Tween(id);
}

Tween Tween::PunchPosition(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity) {
    return MakePunch(TweenKind::PunchPosition, t, punch, duration, vibrato, elasticity);
}
Tween Tween::PunchScale(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity) {
    return MakePunch(TweenKind::PunchScale, t, punch, duration, vibrato, elasticity);
}
Tween Tween::PunchRotation(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity) {
    return MakePunch(TweenKind::PunchRotation, t, punch, duration, vibrato, elasticity);
}

Tween Tween::ShakePosition(Transform& t, float duration, Vector3 strength, int vibrato, float randomness,
                           bool fadeOut, ShakeRandomness mode) {
    return MakeShake(TweenKind::ShakePosition, t, duration, strength, vibrato, randomness, fadeOut, mode);
}
Tween Tween::ShakeScale(Transform& t, float duration, Vector3 strength, int vibrato, float randomness,
                        bool fadeOut, ShakeRandomness mode) {
    return MakeShake(TweenKind::ShakeScale, t, duration, strength, vibrato, randomness, fadeOut, mode);
}
Tween Tween::ShakeRotation(Transform& t, float duration, Vector3 strength, int vibrato, float randomness,
                           bool fadeOut, ShakeRandomness mode) {
    return MakeShake(TweenKind::ShakeRotation, t, duration, strength, vibrato, randomness, fadeOut, mode);
}

Tween Tween::Jump(Transform& t, Vector3 end, float power, int jumps, float duration) {
    return MakeJump(TweenKind::Jump, t, end, power, jumps, duration);
}
Tween Tween::LocalJump(Transform& t, Vector3 end, float power, int jumps, float duration) {
    return MakeJump(TweenKind::LocalJump, t, end, power, jumps, duration);
}

Tween Tween::Fade(CanvasGroup& group, float to, float duration) {
    return Make(TweenKind::CanvasGroupAlpha, group, duration, Vector4(to));
}
Tween Tween::AnchorPos(RectTransform& rect, Vector2 to, float duration) {
    return Make(TweenKind::RectPosition, rect, duration, Vector4(to, 0, 0));
}
Tween Tween::Size(RectTransform& rect, Vector2 to, float duration) {
    return Make(TweenKind::RectSize, rect, duration, Vector4(to, 0, 0));
}
Tween Tween::Fade(Image& image, float to, float duration) {
    return Make(TweenKind::ImageAlpha, image, duration, Vector4(to));
}
Tween Tween::Fade(Text& text, float to, float duration) {
    return Make(TweenKind::TextAlpha, text, duration, Vector4(to));
}
Tween Tween::Color(Image& image, eng::Color to, float duration) {
    return Make(TweenKind::ImageColor, image, duration, {to.r, to.g, to.b, to.a});
}
Tween Tween::Color(Text& text, eng::Color to, float duration) {
    return Make(TweenKind::TextColor, text, duration, {to.r, to.g, to.b, to.a});
}
Tween Tween::Color(MeshRenderer& renderer, eng::Color to, float duration) {
    return Make(TweenKind::RendererColor, renderer, duration, {to.r, to.g, to.b, to.a});
}
Tween Tween::Fill(Image& image, float to, float duration) {
    return Make(TweenKind::ImageFill, image, duration, Vector4(to));
}

Tween Tween::Float(float from, float to, float duration, std::function<void(float)> onUpdate) {
    TweenId id;
    if (Make(TweenKind::Float, nullptr, duration, Vector4(to), id)) {
        TweenManager::Current()->Editable(id)->start = Vector4(from);
        TweenManager::Current()->EditableCallbacks(id)->setter = std::move(onUpdate);
    }
    return Tween(id);
}

Tween Tween::Int(int from, int to, float duration, std::function<void(int)> onUpdate) {
    auto rounded = [onUpdate = std::move(onUpdate)](float value) {
        if (onUpdate) onUpdate(Mathf::RoundToInt(value));
    };
    return Float(static_cast<float>(from), static_cast<float>(to), duration, std::move(rounded));
}

Tween Tween::DelayedCall(float seconds, std::function<void()> callback, bool ignoreTimeScale) {
    TweenId id;
    if (Make(TweenKind::Call, nullptr, seconds, Vector4(0), id)) {
        TweenManager::Current()->Editable(id)->unscaled = ignoreTimeScale;
        TweenManager::Current()->EditableCallbacks(id)->onComplete = std::move(callback);
    }
    return Tween(id);
}

}  // namespace eng
