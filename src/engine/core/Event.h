#pragma once
#include <algorithm>
#include <deque>
#include <functional>

namespace eng {

// A multicast event. Listeners are removed by the handle `+=` returned; a listener removed
// while the event is being raised is not called afterwards, and one added then is called from
// the next raise. Listeners live in a deque so adding one never moves the running handler.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Handle = int;

    Handle operator+=(Handler handler) {
        listeners_.push_back({++lastHandle_, std::move(handler)});
        return lastHandle_;
    }
    void operator-=(Handle handle) {
        for (auto& l : listeners_)
            if (l.handle == handle) l.handle = 0;
        if (raising_ == 0) Compact();
    }
    void Invoke(Args... args) {
        ++raising_;
        for (size_t i = 0, n = listeners_.size(); i < n; ++i)
            if (listeners_[i].handle != 0) listeners_[i].handler(args...);
        if (--raising_ == 0) Compact();
    }
    void Clear() {
        for (auto& l : listeners_) l.handle = 0;
        if (raising_ == 0) Compact();
    }
    bool HasListeners() const {
        return std::ranges::any_of(listeners_, [](const Listener& l) { return l.handle != 0; });
    }
    size_t ListenerCount() const {
        return static_cast<size_t>(
            std::ranges::count_if(listeners_, [](const Listener& l) { return l.handle != 0; }));
    }

private:
    struct Listener {
        Handle handle;
        Handler handler;
    };
    void Compact() {
        std::erase_if(listeners_, [](const Listener& l) { return l.handle == 0; });
    }

    std::deque<Listener> listeners_;
    Handle lastHandle_ = 0;
    int raising_ = 0;
};

}  // namespace eng
