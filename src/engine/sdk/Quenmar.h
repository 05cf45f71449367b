#pragma once
#include <functional>
#include <string>
#include <vector>

namespace eng::sdk {

// Stand-in for the publisher's analytics and advertising SDK. After Initialize, the ready
// listeners are called once, on a later frame.
class Quenmar {
public:
    static void AddReadyListener(std::function<void()> listener);
    static void Initialize();
    static bool initialized();
    static bool ready();

    // For tests: the next Initialize throws with this message; or never report ready.
    static inline std::string failNextInitialize;
    static inline bool holdReady = false;
    static void Reset();
};

}  // namespace eng::sdk
