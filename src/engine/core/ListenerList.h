#pragma once
#include <functional>
#include <memory>
#include <vector>

namespace eng {

// The scene-wired listeners of a button or zone. An invoke runs the listeners present when it
// began, in order: a listener that rewires the list only changes what later invokes run.
template <class... Args>
class ListenerList {
public:
    using Listener = std::function<void(Args...)>;

    void AddListener(Listener listener) {
        auto next = std::make_shared<std::vector<Listener>>(*listeners_);
        next->push_back(std::move(listener));
        listeners_ = std::move(next);
    }
    void RemoveAllListeners() { listeners_ = std::make_shared<const std::vector<Listener>>(); }
    void Invoke(Args... args) const {
        // Keeps the running list and its functions alive while a listener replaces them.
        auto running = listeners_;
        for (const Listener& listener : *running) listener(args...);
    }
    size_t ListenerCount() const { return listeners_->size(); }

private:
    std::shared_ptr<const std::vector<Listener>> listeners_ = std::make_shared<const std::vector<Listener>>();
};

}  // namespace eng
