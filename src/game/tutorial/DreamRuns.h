#pragma once
#include <functional>
#include <string>

#include "engine/async/Task.h"

// The dream runs' operations that the tutorials call: the home switch's, the dream level's and
// the unlock reveal's. Each hook calls the live instance, and says so in the log when there is
// none; tests put stand-ins in their place. A hook that is empty is skipped with a log line.
struct DreamRuns {
    static std::function<void()> ForceDream;                 // the home switch: the dream home at once
    static std::function<eng::Task(bool isGo)> toDreamHome;  // the home switch: false goes to the real home
    static std::function<eng::Task()> RunOpening;            // the dream level's opening cut-scene
    static std::function<void(int)> GirlCameraPriority;      // the dream level's girl camera
    static std::function<void()> SelesaiDialog;              // the dream level: the first wave starts
    static std::function<void()> End1;                       // the dream level's end
    static std::function<void()> Unlock;                     // the unlock reveal's "New Feature"

    // Whether `hook` is installed; says so in the log when it is not.
    template <class Hook>
    static bool Installed(const Hook& hook, const std::string& name) {
        if (!hook) SayMissing(name);
        return static_cast<bool>(hook);
    }

private:
    static void SayMissing(const std::string& name);
};
