#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class GameObject;
class MoveLog;

// Position, rotation and scale of a game object, and its place in the hierarchy.
// World values are derived from the local ones and cached until something above changes.
class Transform {
public:
    explicit Transform(GameObject& owner) : gameObject_(owner) {}
    ~Transform();
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return gameObject_; }
    // Starts loading what setting and reading a pose touches into the cache: a hint for loops
    // over many objects. Reads nothing itself.
    void Prefetch() const {
        __builtin_prefetch(&parent_);
        __builtin_prefetch(&localPosition_);
        __builtin_prefetch(&dirty_);
    }

    Vector3 localPosition() const { return localPosition_; }
    Quaternion localRotation() const { return localRotation_; }
    Vector3 localScale() const { return localScale_; }
    Vector3 localEulerAngles() const { return EulerAngles(localRotation_); }
    // Inline, as the per-frame writers (tweens, movers) call them for every object they move.
    void SetLocalPosition(Vector3 p) {
        localPosition_ = p;
        MarkDirty();
    }
    void SetLocalRotation(Quaternion r);
    void SetLocalScale(Vector3 s) {
        localScale_ = s;
        MarkDirty();
    }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Euler(degrees)); }

    Vector3 position() const;
    Quaternion rotation() const;
    Vector3 lossyScale() const;
    Vector3 eulerAngles() const { return EulerAngles(rotation()); }
    void SetPosition(Vector3 p) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }
    void SetRotation(Quaternion r);
    void SetEulerAngles(Vector3 degrees) { SetRotation(Euler(degrees)); }
    void SetPositionAndRotation(Vector3 p, Quaternion r);

    Vector3 forward() const { return rotation() * kVectorForward; }
    Vector3 right() const { return rotation() * kVectorRight; }
    Vector3 up() const { return rotation() * kVectorUp; }
    void Translate(Vector3 worldDelta) { SetPosition(position() + worldDelta); }
    void LookAt(Vector3 worldTarget, Vector3 worldUp = kVectorUp);

    const Matrix4& localToWorldMatrix() const;
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }

    Transform* parent() const { return parent_; }
    Transform& root();
    // Keeps the world pose by default, as scenes expect when they re-parent.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform& GetChild(int index) const { return *children_.at(index); }
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(-1); }
    bool IsChildOf(const Transform& other) const;
    // A direct child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;

private:
    friend class GameObject;
    friend class MoveLog;
    friend class Registry;
    // Its world matrix and those below it must be computed again. A dirty transform's children
    // are dirty already, and it is logged: nothing more to do.
    void MarkDirty() {
        if (!dirty_) Invalidate();
    }
    void Invalidate();
    void DetachFromParent();

    GameObject& gameObject_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_{0};
    Quaternion localRotation_ = IdentityRotation();
    Vector3 localScale_{1};
    mutable bool dirty_ = true;  // beside the local values: a tween step touches them together
    bool moveListed_ = false;    // in its move log, waiting to be taken
    int moveWatches_ = 0;
    MoveLog* moveLog_ = nullptr;  // while watched: where a change of the world pose is reported
    mutable Matrix4 world_{1};
};

}  // namespace eng
