#pragma once
#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace eng {

// A weak handle to a scene object or component: reads as null once the object is destroyed.
// T may also be an interface that a component implements.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* pointer) { Reset(pointer); }
    Ref(T& reference) { Reset(&reference); }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) { Reset(other.get()); }

    T* get() const { return life_ && life_->alive ? pointer_ : nullptr; }
    // Starts loading what get() reads, and the object, into the cache: a hint for loops over
    // many handles. Reads nothing itself, so a stale handle is fine.
    void Prefetch() const {
        __builtin_prefetch(life_.get());
        __builtin_prefetch(pointer_);
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

    void Reset(T* pointer = nullptr) {
        pointer_ = pointer;
        life_.reset();
        if (!pointer) return;
        const Object* object;
        if constexpr (std::is_base_of_v<Object, T>)
            object = pointer;
        else
            object = dynamic_cast<const Object*>(pointer);
        if (object)
            life_ = object->life();
        else
            pointer_ = nullptr;
    }

private:
    std::shared_ptr<ObjectLife> life_;
    T* pointer_ = nullptr;
};

}  // namespace eng
