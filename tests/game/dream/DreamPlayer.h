#pragma once
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/testing/Driver.h"

// Plays the home and a dream level by the driver's input only: the joystick and button presses.
class DreamPlayer {
public:
    explicit DreamPlayer(eng::testing::Driver& driver) : driver(driver) {}

    static eng::GameObject* Player() { return eng::GameObject::FindWithTag("Player"); }
    eng::Vector3 Here() const;

    // Holds the stick toward `point` until the player is within `near` of it (flat distance).
    bool WalkTo(eng::Vector3 point, float near, float maxSeconds = 20);
    // Stands still for `seconds`.
    void Wait(float seconds) { driver.Advance(seconds); }
    // Walks up to each live enemy of the level and stands by while the combo runs, until none
    // is left or the player is down; false when that took longer than `maxSeconds`.
    bool FightWave(float maxSeconds = 90);
    // Presses the next button of the shown dialogue box until it is gone.
    bool ReadDialog(std::string_view box);
    // Walks to the pickup at `point` and stands on it until it opens.
    bool OpenPickupAt(eng::Vector3 point);
    // Picks the first card and confirms, once the cards are up.
    bool PickFirstCard();
    // Walks into the first raised exit gate of the current map.
    bool TakeGate();
    bool PlayerAlive() const;

private:
    eng::testing::Driver& driver;
};
