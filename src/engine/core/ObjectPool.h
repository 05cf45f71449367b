#pragma once
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace eng {

// Reusable items kept idle between uses. Take hands out the oldest idle item (after the take
// callback), or a new one from the create callback when none is idle. Return runs the return
// callback and keeps the item idle, unless `maxKept` are idle already: then the discard callback
// gets it. Returning an item twice is the caller's to prevent. The idle items sit in a ring that
// only grows, so taking and returning allocate nothing once it is big enough.
template <class T>
class ObjectPool {
public:
    using Create = std::function<T()>;
    using Action = std::function<void(T&)>;
    static constexpr int kDefaultCapacity = 10;
    static constexpr int kDefaultMaxKept = 10000;

    explicit ObjectPool(Create create, Action onTake = {}, Action onReturn = {}, Action onDiscard = {},
                        int defaultCapacity = kDefaultCapacity, int maxKept = kDefaultMaxKept)
        : create_(std::move(create)),
          onTake_(std::move(onTake)),
          onReturn_(std::move(onReturn)),
          onDiscard_(std::move(onDiscard)),
          ring_(static_cast<size_t>(std::max(1, defaultCapacity))),
          maxKept_(std::max(0, maxKept)) {}
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;
    ~ObjectPool() { Clear(); }

    T Take() {
        if (count_ == 0) return create_();
        T item = PopOldest();
        if (onTake_) onTake_(item);
        return item;
    }
    void Return(T item) {
        if (onReturn_) onReturn_(item);
        if (static_cast<int>(count_) >= maxKept_) {
            if (onDiscard_) onDiscard_(item);
            return;
        }
        if (count_ == ring_.size()) Grow();
        ring_[(head_ + count_) % ring_.size()] = std::move(item);
        ++count_;
    }
    // Discards every idle item.
    void Clear() {
        while (count_ > 0) {
            T item = PopOldest();
            if (onDiscard_) onDiscard_(item);
        }
    }
    int CountIdle() const { return static_cast<int>(count_); }
    int maxKept() const { return maxKept_; }

private:
    T PopOldest() {
        T item = std::move(ring_[head_]);
        ring_[head_] = T();
        head_ = (head_ + 1) % ring_.size();
        --count_;
        return item;
    }
    void Grow() {
        std::vector<T> bigger(ring_.size() * 2);
        for (size_t i = 0; i < count_; ++i) bigger[i] = std::move(ring_[(head_ + i) % ring_.size()]);
        ring_ = std::move(bigger);
        head_ = 0;
    }

    Create create_;
    Action onTake_, onReturn_, onDiscard_;
    std::vector<T> ring_;
    size_t head_ = 0, count_ = 0;
    int maxKept_;
};

}  // namespace eng
