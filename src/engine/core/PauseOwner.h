#pragma once

namespace eng {

class Component;

// The one writer of Time::timeScale during play. Whatever pauses or slows play (a panel, the
// dash's aim) asks here under its own component; the lowest request is applied, and with no
// request play runs at 1. Closing one panel drops only its own request, so play stays paused
// under another. A request also ends when its component is destroyed: a scene change leaves
// none behind.
class PauseOwner {
public:
    // Sets the owner's request (a later one replaces its earlier) and applies the lowest.
    static void Request(const Component& owner, float timeScale);
    // Drops the owner's request and applies the lowest left; an owner without one changes nothing.
    static void Release(const Component& owner);
    static bool IsRequesting(const Component& owner);
    // What the requests ask for: the lowest, 1 with none.
    static float Current();
    // Writes Current() to the clock.
    static void Apply();
    // Forgets every request without touching the clock (a new application).
    static void Reset();
};

}  // namespace eng
