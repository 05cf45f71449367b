#include "engine/sdk/Quenmar.h"

#include <stdexcept>

#include "engine/async/Awaiters.h"

namespace eng::sdk {

namespace {
struct State {
    std::vector<std::function<void()>> listeners;
    bool initialized = false;
    bool ready = false;
};
State& state() {
    static State s;
    return s;
}

Task ReportReady() {
    co_await NextFrame();
    co_await WaitUntil([] { return !Quenmar::holdReady; });
    state().ready = true;
    auto listeners = std::move(state().listeners);
    state().listeners.clear();
    for (auto& listener : listeners) listener();
}
}  // namespace

void Quenmar::AddReadyListener(std::function<void()> listener) {
    state().listeners.push_back(std::move(listener));
}

void Quenmar::Initialize() {
    if (!failNextInitialize.empty()) {
        std::string message = std::exchange(failNextInitialize, {});
        throw std::runtime_error(message);
    }
    // A second initialisation (the game's restart) reports ready again to the new listeners.
    state().initialized = true;
    Tasks::Run(ReportReady());
}

bool Quenmar::initialized() {
    return state().initialized;
}
bool Quenmar::ready() {
    return state().ready;
}

void Quenmar::Reset() {
    state() = State{};
    failNextInitialize.clear();
    holdReady = false;
}

}  // namespace eng::sdk
