#pragma once

namespace eng {
class GameObject;
}

// "Gate": the arch at a mining world's edge that leads to the next world, with its level label
// and its line to the player; "GatePanel": the pausing panel that asks to travel ("Close",
// "Load"). Place puts both into a world whose "Gate/..." asset names the next world.
struct GatePrefab {
    static void Register();
    // The gate on the +x edge of `ground`, its panel under `canvas`; null for a world with none.
    static eng::GameObject* Place(int world, eng::GameObject& canvas, eng::GameObject& ground);
};
