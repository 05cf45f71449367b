#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {

class Collider;

// Turns the contacts found in each physics step into enter, stay and exit callbacks on the
// active components of both objects. Callbacks may destroy objects or add and remove colliders:
// a collider that leaves the world reports its exits at once, and those raised during a
// report join the end of it.
class ContactTracker {
public:
    struct Touch {
        Collider* a = nullptr;
        Collider* b = nullptr;
        bool trigger = false;
        Vector3 point{0};
        Vector3 velocityA{0}, velocityB{0};  // of each side's body before the step
    };

    // Adds a contact of the step just simulated; Report ends the step.
    void Found(Touch touch);
    void Report();
    // The collider leaves the world: whatever it touched hears its exit now.
    void Forget(const Collider& collider);

private:
    enum class Phase { Enter, Stay, Exit };
    struct Contact {
        uint64_t key;
        Touch touch;
    };
    struct Event {
        Phase phase;
        Touch touch;
        Ref<Collider> a, b;
    };

    void Queue(Phase phase, const Touch& touch);
    void Dispatch();
    static void Send(Phase phase, const Touch& touch, Collider& self, Collider& other,
                     Vector3 relativeVelocity);

    std::vector<Contact> touching_, found_;  // sorted by key once reported
    std::vector<Event> events_;
    bool dispatching_ = false;
};

}  // namespace eng
