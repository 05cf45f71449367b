#pragma once
#include <cstdint>
#include <type_traits>

#include "engine/async/Task.h"
#include "engine/core/Object.h"

namespace eng {

class GameObject;
class Transform;
class Collider;
struct Collision;

// The frame-loop callbacks a component type overrides; the loop calls only those.
enum Callback : uint32_t {
    kCallUpdate = 1u << 0,
    kCallLateUpdate = 1u << 1,
    kCallFixedUpdate = 1u << 2,
};
inline constexpr int kCallbackListCount = 3;

// Behaviour attached to a game object. Override only the callbacks you need.
class Component : public Object {
public:
    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    template <class T, class Owner = GameObject>
    T* GetComponent() const {
        return static_cast<Owner*>(gameObject_)->template GetComponent<T>();
    }

    // The task is owned by this component and ends quietly when the component is destroyed.
    void StartTask(Task task);
    void StopAllTasks();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Physics contacts, reported to the components of both objects.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(Collision& /*collision*/) {}
    virtual void OnCollisionExit(Collision& /*collision*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class Registry;

    GameObject* gameObject_ = nullptr;
    uint32_t callbacks_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool registered_ = false;  // enabled and active: its callbacks run
    bool startPending_ = false;
    int ownedTasks_ = 0;
    int listSlot_[kCallbackListCount] = {-1, -1, -1};
    int typeSlot_ = -1;
};

template <class T>
constexpr uint32_t CallbacksOf() {
    uint32_t mask = 0;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) mask |= kCallUpdate;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) mask |= kCallLateUpdate;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) mask |= kCallFixedUpdate;
    return mask;
}

}  // namespace eng

#include "engine/core/GameObject.h"
