#pragma once
#include <algorithm>
#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace eng {

// Reusable elements, so that play takes and returns them instead of creating and destroying one
// by one. Get takes the element kept longest (or creates one) and runs the take callback;
// Release runs the return callback and keeps the element, or discards it once `maxSize` are
// kept. An element that reads as false when taken (a handle to an object destroyed meanwhile)
// is discarded unseen, and an element returned twice is kept once (a search of the kept ones; a
// caller that knows its elements' state turns it off with `collectionCheck`). The scene owns
// pooled objects: a pool that goes away leaves them to it.
//
//   eng::ObjectPool<eng::Ref<Cloud>> pool([this] { return MakeCloud(); },
//       [](auto& cloud) { cloud->gameObject().SetActive(true); },
//       [](auto& cloud) { cloud->gameObject().SetActive(false); },
//       [](auto& cloud) { eng::Object::Destroy(cloud.get()); }, 5, 10);
template <class T>
class ObjectPool {
public:
    using Callback = std::function<void(T&)>;

    explicit ObjectPool(std::function<T()> create, Callback onTake = {}, Callback onReturn = {},
                        Callback onDiscard = {}, int defaultCapacity = 10, int maxSize = 10000,
                        bool collectionCheck = true)
        : create_(std::move(create)),
          onTake_(std::move(onTake)),
          onReturn_(std::move(onReturn)),
          onDiscard_(std::move(onDiscard)),
          maxSize_(std::max(maxSize, 0)),
          collectionCheck_(collectionCheck) {
        kept_.reserve(static_cast<size_t>(std::clamp(defaultCapacity, 0, maxSize_)));
    }
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    T Get() {
        T element = TakeKept();
        if (onTake_) onTake_(element);
        return element;
    }

    void Release(T element) {
        if constexpr (std::equality_comparable<T>) {
            if (collectionCheck_ && std::find(kept_.begin() + static_cast<std::ptrdiff_t>(front_),
                                              kept_.end(), element) != kept_.end()) {
                Log::Warning("ObjectPool: an element was returned twice; kept once");
                return;
            }
        }
        if (onReturn_) onReturn_(element);
        if (CountInactive() < maxSize_) {
            kept_.push_back(std::move(element));
            return;
        }
        Discard(element);
    }

    // Discards every kept element.
    void Clear() {
        std::vector<T> kept = std::move(kept_);
        const size_t front = front_;
        kept_.clear();
        front_ = 0;
        for (size_t i = front; i < kept.size(); ++i) Discard(kept[i]);
    }

    int CountInactive() const { return static_cast<int>(kept_.size() - front_); }
    // Created and not yet discarded, taken or kept.
    int CountAll() const { return countAll_; }
    int CountActive() const { return countAll_ - CountInactive(); }

private:
    T TakeKept() {
        while (front_ < kept_.size()) {
            T element = std::move(kept_[front_++]);
            // The taken front is dropped once it is half the store, so the store stays bounded.
            if (2 * front_ >= kept_.size()) {
                kept_.erase(kept_.begin(), kept_.begin() + static_cast<std::ptrdiff_t>(front_));
                front_ = 0;
            }
            if constexpr (!std::is_arithmetic_v<T> && std::is_constructible_v<bool, T>) {
                if (!static_cast<bool>(element)) {
                    --countAll_;
                    continue;
                }
            }
            return element;
        }
        ++countAll_;
        return create_();
    }

    void Discard(T& element) {
        --countAll_;
        if (onDiscard_) onDiscard_(element);
    }

    std::function<T()> create_;
    Callback onTake_, onReturn_, onDiscard_;
    int maxSize_;
    bool collectionCheck_;
    std::vector<T> kept_;  // the kept elements from `front_` on, oldest first
    size_t front_ = 0;
    int countAll_ = 0;
};

}  // namespace eng
