#include "engine/core/PauseOwner.h"

#include <algorithm>
#include <vector>

#include "engine/core/Time.h"

namespace eng {

namespace {

struct TimeScaleRequest {
    const Component* owner;
    float timeScale;
};

std::vector<TimeScaleRequest>& Requests() {
    static std::vector<TimeScaleRequest> requests;
    return requests;
}

auto FindRequest(const Component& owner) {
    return std::ranges::find(Requests(), &owner, &TimeScaleRequest::owner);
}

}  // namespace

void PauseOwner::Request(const Component& owner, float timeScale) {
    if (auto request = FindRequest(owner); request != Requests().end())
        request->timeScale = timeScale;
    else
        Requests().push_back({&owner, timeScale});
    Apply();
}

void PauseOwner::Release(const Component& owner) {
    auto request = FindRequest(owner);
    if (request == Requests().end()) return;
    Requests().erase(request);
    Apply();
}

bool PauseOwner::IsRequesting(const Component& owner) {
    return FindRequest(owner) != Requests().end();
}

float PauseOwner::Current() {
    if (Requests().empty()) return 1;
    return std::ranges::min(Requests(), {}, &TimeScaleRequest::timeScale).timeScale;
}

void PauseOwner::Apply() {
    Time::timeScale = Current();
}

void PauseOwner::Reset() {
    Requests().clear();
}

}  // namespace eng
